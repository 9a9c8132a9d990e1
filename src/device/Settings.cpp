/*
 * Keeps one process-wide set of phone settings and fills it from JSON sections, each an object of
 * names and values. Load checks that shape, then passes each pair to ReadSetting, which picks the
 * table by section and hands the phone section on to ReadPhoneSetting. Lookups by name go through
 * ValueIn. The two folder functions use the same settings: when a folder is unset, they fill in a
 * temporary one and keep it there.
 */
#include "device/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Statics.h"
#include "engine/net/HttpRequest.h"

namespace Tavrelo::Device {
namespace {

class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix) : path(Files::MakeTemporaryFolder(prefix)) {}

    ~TemporaryFolder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor; what could not be removed stays on the disk.
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

struct TemporaryDataFolder : TemporaryFolder {
    TemporaryDataFolder() : TemporaryFolder("lumfern-data") {}
};

// Such folders that a killed game left are removed by the next.
struct TemporaryAccountsFolder : Files::PrivateFolder {
    TemporaryAccountsFolder() : Files::PrivateFolder("lumfern-accounts") {}
};

std::string ValueIn(const Settings::Table& table, std::string_view name) {
    // The table's transparent comparison finds a string_view without building a string for it.
    const auto found = table.find(name);
    return found == table.end() ? "" : found->second;
}

const char* GameServerName(Edition edition) {
    return edition == Edition::China ? "china" : "world";
}

// Names must match exactly: "wifi" gives Network::LocalArea, while "WiFi" throws.
template <class Choice>
Choice ReadChoice(const Json& value, std::initializer_list<std::pair<std::string_view, Choice>> choices) {
    for (const auto& [name, choice] : choices) {
        if (value.AsString() == name) {
            return choice;
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" is not one of its choices", value.AsString()));
}

void ReadPhoneSetting(const std::string& name, const Json& value, Settings& settings) {
    if (name == "platform") {
        settings.platform = ReadChoice<Platform>(
            value, {{"android", Platform::Android}, {"ios", Platform::IOS}, {"other", Platform::Other}});
    } else if (name == "network") {
        settings.network = ReadChoice<Network>(
            value, {{"wifi", Network::LocalArea}, {"carrier", Network::Carrier}, {"none", Network::None}});
    } else if (name == "systemLevel") {
        settings.systemLevel = value.AsInt();
    } else if (name == "language") {
        settings.language = value.AsString();
    } else if (name == "name") {
        settings.deviceName = value.AsString();
    } else if (name == "model") {
        settings.deviceModel = value.AsString();
    } else if (name == "id") {
        settings.platformId = value.AsString();
    } else {
        throw std::runtime_error("there is no such setting");
    }
}

void ReadSetting(const std::string& section, const std::string& name, const Json& value, Settings& settings) {
    if (section == "phone") {
        ReadPhoneSetting(name, value, settings);
    } else if (section == "hosts") {
        // Checked before the table is touched, so a refused address leaves any earlier host of
        // that name in place.
        if (!IsPermittedUrl(value.AsString())) {
            throw std::runtime_error("needs an https address, or an http address of this machine");
        }
        settings.hosts[name] = value.AsString();
    } else if (section == "addresses") {
        settings.addresses[name] = value.AsString();
    } else if (section == "keys") {
        settings.keys[name] = value.AsString();
    } else if (section == "answers") {
        // A value that is not text is kept as its JSON, so the number 200 is stored as "200".
        settings.answers[name] = value.IsString() ? value.AsString() : value.Dump();
    } else {
        throw std::runtime_error("there is no such section");
    }
}

} // namespace

Settings& Settings::Current() {
    return Static<Settings>();
}

std::string Settings::Host(std::string_view name) const {
    return ValueIn(hosts, name);
}

std::string Settings::Address(std::string_view name) const {
    return ValueIn(addresses, name);
}

std::string Settings::Key(std::string_view name) const {
    return ValueIn(keys, name);
}

std::string Settings::Answer(std::string_view name) const {
    return ValueIn(answers, name);
}

std::string Settings::GameServer() const {
    return Host(GameServerName(edition));
}

void Settings::SetGameServer(const std::string& url) {
    // GameServer reads this same entry. Each edition has its own, so switching the edition later
    // does not overwrite the other's host.
    hosts[GameServerName(edition)] = url;
}

void Settings::Load(std::string_view configuration) {
    const Json sections = Json::Parse(configuration);
    const auto isSection = [](const Json::Member& member) { return member.second.IsObject(); };
    // The whole shape is checked before the first setting changes. An empty object passes and
    // changes nothing.
    if (!sections.IsObject() || !std::ranges::all_of(sections.GetMembers(), isSection)) {
        throw std::runtime_error("needs a JSON object whose members are objects");
    }
    for (const auto& [section, members] : sections.GetMembers()) {
        for (const auto& [name, value] : members.GetMembers()) {
            try {
                ReadSetting(section, name, value, *this);
            } catch (const std::runtime_error& error) {
                // The prefix tells which entry was refused: "lte" as the network gives
                // phone.network: "lte" is not one of its choices. Pairs read before it stay
                // applied.
                throw std::runtime_error(fmt::format("{}.{}: {}", section, name, error.what()));
            }
        }
    }
}

bool IsAndroid() {
    return Settings::Current().platform == Platform::Android;
}

bool IsIOS() {
    return Settings::Current().platform == Platform::IOS;
}

std::filesystem::path DataFolder() {
    // A reference, so the temporary path is stored in the settings and later calls return the same
    // folder.
    std::filesystem::path& folder = Settings::Current().dataFolder;
    if (folder.empty()) {
        // Static holds the folder object, as a local one would delete the directory when this
        // function returned.
        folder = Static<TemporaryDataFolder>().path;
    }
    return folder;
}

std::filesystem::path AccountsFolder() {
    std::filesystem::path& folder = Settings::Current().accountsFolder;
    if (folder.empty()) {
        folder = Static<TemporaryAccountsFolder>().GetPath();
    }
    return folder;
}

} // namespace Tavrelo::Device

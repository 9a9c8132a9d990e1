#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Tavrelo::Device {

enum class Edition { China, World };
enum class Platform { Android, IOS, Other };
enum class Network { None, Carrier, LocalArea };

// What the phone is and whom the game may talk to. The options and the configuration file fill it in before
// the game starts; docs/configuration.md lists the names in use.
struct Settings {
    using Table = std::map<std::string, std::string, std::less<>>;

    static Settings& Current();

    // Each gives an empty text for a name that is not set.
    std::string Host(std::string_view name) const;
    std::string Address(std::string_view name) const;
    std::string Key(std::string_view name) const;
    std::string Answer(std::string_view name) const;

    // The edition's host for the game server, "china" or "world".
    std::string GameServer() const;
    void SetGameServer(const std::string& url);

    // Takes over what a JSON configuration sets. Throws a one-line reason for anything it cannot use.
    void Load(std::string_view configuration);

    std::filesystem::path dataFolder;
    // Where the sign-in stand-ins keep their pretend accounts: the desktop user's, beside the data folders
    // that are their phones.
    std::filesystem::path accountsFolder;
    Edition edition = Edition::China;
    Platform platform = Platform::Android;
    int systemLevel = 33;
    Network network = Network::LocalArea;
    // A locale name such as "en", "de_DE.UTF-8" or "zh-Hant".
    std::string language = "en";
    std::string deviceName = "Desktop";
    std::string deviceModel = "Lumfern desktop phone";
    // The system's own id of the phone. The desktop has none, so each data folder is a phone of its own.
    std::string platformId;

    // Servers that the game sends requests to.
    Table hosts;
    // Web pages that the game opens in the browser.
    Table addresses;
    Table keys;
    // What stand-ins answer without asking: the outcome for a sheet's title, and the code for "gate".
    Table answers;
};

bool IsAndroid();
bool IsIOS();

// The application's private folder, where the stand-ins keep their files too. With none set it is a
// temporary one that the next reset removes.
std::filesystem::path DataFolder();
// The stand-ins' accounts. With none set it is a temporary one, so that no test reaches the desktop user's.
std::filesystem::path AccountsFolder();

} // namespace Tavrelo::Device

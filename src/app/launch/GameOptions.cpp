/*
 * Gathers the command line, the environment and an optional JSON file into what one run of the
 * game needs. AddTo ties the options to the fields of a GameOptions, which parsing fills in.
 * FollowRunningGame may then switch the edition, so it has to come before DataFolder and
 * MakeSettings, which both read it. A folder comes from its option, else from an XDG variable,
 * else from the home folder.
 */
#include "app/launch/GameOptions.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "device/desktop/DataFolderLock.h"
#include "engine/core/Files.h"
#include "engine/net/HttpRequest.h"

namespace Tavrelo::Game {
namespace {

// Both bounds are allowed sizes themselves, and they hold for the width and the height alike.
constexpr int SMALLEST_WINDOW_SIDE = 100;
constexpr int LARGEST_WINDOW_SIDE = 8192;

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// An empty variable counts as unset: with LC_ALL empty and LANG=de_DE.UTF-8 the result is
// de_DE.UTF-8, region and encoding included.
std::string DesktopLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string language = EnvironmentValue(name); !language.empty()) {
            return language;
        }
    }
    return "en";
}

void ReadWindowSize(const std::string& text, GameOptions& options) {
    const auto fits = [](int side) { return side >= SMALLEST_WINDOW_SIDE && side <= LARGEST_WINDOW_SIDE; };
    char surplus = 0;
    // Exactly two values must be read. 540x960 gives 2, 540x960p also fills surplus and gives 3,
    // and 123456x960 gives 1, as an x is due after 12345. Five characters at most also keep a
    // number from overflowing an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.windowWidth, &options.windowHeight, &surplus) != 2 ||
        !fits(options.windowWidth) || !fits(options.windowHeight)) {
        throw CLI::ValidationError("--window", fmt::format("{} is not a size such as 540x960", text));
    }
}

// As the desktop's conventions name it, with a fallback under the home folder.
std::filesystem::path UserFolder(const char* variable, const char* inHome, const char* option) {
    std::filesystem::path folder = EnvironmentValue(variable);
    // An empty path is not absolute, so an unset variable and a relative value both lead to the
    // fallback. Without HOME that is a bare .local/share, still relative, and the next check
    // throws.
    if (!folder.is_absolute()) {
        folder = std::filesystem::path(EnvironmentValue("HOME")) / inHome;
    }
    if (!folder.is_absolute()) {
        throw std::runtime_error(fmt::format("there is no home folder; give one with {}", option));
    }
    return folder;
}

// CLI11 takes an empty string as a pass and any other text as the error.
std::string CheckServerUrl(const std::string& url) {
    return IsPermittedUrl(url) ? "" : "needs an https address, or an http address of this machine";
}

std::string CheckLink(const std::string& link) {
    return link.starts_with("lumfern://") ? "" : "needs to begin with lumfern://";
}

} // namespace

// The options refer to this record's fields and two callbacks hold its address, so it must stay in
// place until parsing is over.
void GameOptions::AddTo(CLI::App& commandLine, LinkArgument linkArgument) {
    const auto readEdition = [this](const std::string& name) {
        edition = name == "world" ? Device::Edition::World : Device::Edition::China;
        isEditionChosen = true;
    };
    const auto readWindow = [this](const std::string& text) { ReadWindowSize(text, *this); };

    commandLine.failure_message([](const CLI::App* program, const CLI::Error& error) {
        return fmt::format("{}: {}\n", program->get_name(), error.what());
    });
    commandLine.add_option("--data-dir", dataDir, "Folder for saves (default: under XDG_DATA_HOME)")
        ->option_text("DIR");
    commandLine
        .add_option("--accounts-dir", accountsDir,
                    "Folder for the pretend sign-in accounts (default: under XDG_CONFIG_HOME)")
        ->option_text("DIR");
    commandLine
        .add_option_function<std::string>("--edition", readEdition, "Edition to play (default: china)")
        ->check(CLI::IsMember({"china", "world"}))
        ->option_text("china|world");
    commandLine.add_option("--server", server, "Game server (default: one inside the game)")
        ->check(CheckServerUrl)
        ->option_text("URL");
    commandLine.add_option_function<std::string>("--window", readWindow, "Window size (default: 540x960)")
        ->option_text("WxH");
    commandLine.add_option("--config", configFile, "JSON file with hosts, addresses, keys and the phone")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    commandLine
        .add_option(linkArgument == LinkArgument::Positional ? "link" : "--link", link,
                    "A lumfern:// link to open; a game that already runs takes it over")
        ->check(CheckLink)
        ->option_text("LINK");
}

std::filesystem::path GameOptions::DataFolder() const {
    if (!dataDir.empty()) {
        return std::filesystem::absolute(dataDir);
    }
    // With XDG_DATA_HOME=/data the China edition gets /data/lumfern/china.
    return UserFolder("XDG_DATA_HOME", ".local/share", "--data-dir") / "lumfern" /
           (edition == Device::Edition::China ? "china" : "world");
}

std::filesystem::path GameOptions::AccountsFolder() const {
    if (!accountsDir.empty()) {
        return std::filesystem::absolute(accountsDir);
    }
    return UserFolder("XDG_CONFIG_HOME", ".config", "--accounts-dir") / "lumfern" / "accounts";
}

void GameOptions::FollowRunningGame() {
    if (link.empty() || !dataDir.empty() || isEditionChosen) {
        return;
    }
    // Each edition is tried on a copy, as DataFolder goes by the edition. A lock that is not
    // obtained means that a game runs there. China comes first and wins if both run; if neither
    // does, the edition stays.
    for (const Device::Edition candidate : {Device::Edition::China, Device::Edition::World}) {
        GameOptions other = *this;
        other.edition = candidate;
        const std::filesystem::path folder = other.DataFolder();
        // A folder that was never played in is not made by asking.
        if (Files::Exists(folder / "lock") && !Device::DataFolderLock(folder).IsHeld()) {
            edition = candidate;
            return;
        }
    }
}

Device::Settings GameOptions::MakeSettings() const {
    Device::Settings settings;
    settings.edition = edition;
    settings.language = language.empty() ? DesktopLanguage() : language;
    if (!configFile.empty()) {
        try {
            settings.Load(Files::Read(configFile).value_or(""));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", configFile.string(), error.what()));
        }
    }
    // The server and the answers come after Load, so that they replace those of the file. Answers
    // under other names stay.
    if (!server.empty()) {
        settings.SetGameServer(server);
    }
    for (const auto& [name, value] : answers) {
        settings.answers[name] = value;
    }
    return settings;
}

} // namespace Tavrelo::Game

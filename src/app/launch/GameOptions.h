#pragma once

#include <filesystem>
#include <string>

#include "app/rules/Env.h"
#include "device/Settings.h"

namespace CLI {
class App;
}

namespace Tavrelo::Game {

// What the command line says about the game to run; shared by every program that launches it.
struct GameOptions {
    // A program with arguments of its own takes the link as --link.
    enum class LinkArgument { Positional, Option };

    // Declares the options on a program's command line, which fills this record in when it is parsed.
    void AddTo(CLI::App& commandLine, LinkArgument linkArgument = LinkArgument::Positional);

    // The folder given, or else the edition's own under XDG_DATA_HOME.
    std::filesystem::path DataFolder() const;
    // The folder given, or else the desktop user's under XDG_CONFIG_HOME, which all their data folders share.
    std::filesystem::path AccountsFolder() const;
    // The desktop opens a link with no options, so a link alone goes to the edition whose game runs.
    void FollowRunningGame();
    // The phone that the options and their configuration file describe. Throws a one-line reason.
    Device::Settings MakeSettings() const;

    std::filesystem::path dataDir;
    std::filesystem::path accountsDir;
    Device::Edition edition = Env::IS_CHINA_SERVER ? Device::Edition::China : Device::Edition::World;
    bool isEditionChosen = false;
    // With none, and no host in the configuration, the game runs a server of its own.
    std::string server;
    int windowWidth = 540;
    int windowHeight = 960;
    std::filesystem::path configFile;
    std::string link;
    // The phone's language, unless the configuration sets one. Empty means the desktop's own.
    std::string language;
    // Answers of the phone's stand-ins that take the place of the configuration's.
    std::map<std::string, std::string, std::less<>> answers;
};

} // namespace Tavrelo::Game

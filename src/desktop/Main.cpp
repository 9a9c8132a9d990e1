/*
 * Reads the command line, then either hands over to a game that is already running or plays the
 * game in a desktop window. The options are parsed first, then the link fields in argv are
 * blanked, and PlayOnDesktop gets its own copy of the options. Failures come back to main as
 * exceptions and become the exit code.
 */
#include "app/launch/Application.h"
#include "app/launch/GameOptions.h"
#include "desktop/DesktopShell.h"
#include "engine/assets/Assets.h"

#include <CLI/CLI.hpp>

#include <cstring>
#include <iostream>

namespace Tavrelo::Game {
namespace {

void PlayOnDesktop(GameOptions options) {
    options.FollowRunningGame();
    Application application(options);
    if (application.IsAlreadyRunning()) {
        if (!application.HandOverLink()) {
            throw std::runtime_error("the game that is already running did not take the link");
        }
        std::cout << "Lumfern is already running on " << options.DataFolder().string() << "\n";
        return;
    }
    if (!std::filesystem::exists(Assets::BundleFolder())) {
        throw std::runtime_error("the game's assets are missing from " + Assets::StreamingFolder().string());
    }
    // The shell is a temporary, so it is destroyed once Run returns, while application, which its
    // destructor shuts down, still exists.
    DesktopShell(application, options).Run();
}

// Every user of the machine may read a program's arguments, and a link may carry a sign-in's token, so once
// the options hold a copy only the address stays there.
void HideLinkFields(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const size_t fields = argument.find_first_of("?#");
        if (argument.starts_with("lumfern://") && fields != std::string_view::npos) {
            // When the '?' is at index 11 of 15 characters, the last 4 bytes become zeros, so the
            // argument then ends after its first 11.
            std::memset(argv[index] + fields, 0, argument.size() - fields);
        }
    }
}

} // namespace
} // namespace Tavrelo::Game

int main(int argc, char** argv) {
    CLI::App commandLine("Lumfern: walking grows a garden.", "lumfern");
    commandLine.footer("In the game, Esc is the back key and W walks 1,000 steps.");
    Tavrelo::Game::GameOptions options;
    options.AddTo(commandLine);
    try {
        commandLine.parse(argc, argv);
        Tavrelo::Game::HideLinkFields(argc, argv);
        Tavrelo::Game::PlayOnDesktop(options);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here; exit prints the text and gives the code.
        // ParseError is a std::exception too, so this handler must come first.
        return commandLine.exit(error);
    } catch (const std::exception& failure) {
        std::cerr << "lumfern: " << failure.what() << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

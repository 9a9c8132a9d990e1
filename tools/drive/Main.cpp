/*
 * Turns the command line into driver options, plays one scenario and reports the outcome as an
 * exit code. Options come from the command line and from the scenario's first line, with the
 * command line winning. Play then sets up the listeners before the game and checks for errors once
 * more after the game has gone. Failures anywhere below arrive in main as exceptions.
 */
#include "drive/Command.h"
#include "drive/ErrorWatch.h"
#include "drive/SaveJournal.h"
#include "drive/Scenario.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace Tavrelo::Drive {
namespace {

constexpr std::string_view OPTIONS_COMMENT = "# options:";

// Options and file are bound by reference and written during parsing, so both must live through
// each parse.
void DeclareOptions(CLI::App& commandLine, DriverOptions& options, std::string& file) {
    const auto readNow = [&options](const std::string& text) {
        const std::optional<DateTime> now = DateTime::Parse(text);
        if (!now) {
            throw CLI::ValidationError("--now", text + " is not a time such as 2025-03-12T12:00:00Z");
        }
        // A local time is converted, while any other keeps its digits and is marked as UTC.
        options.now =
            now->Kind() == DateTimeKind::Local ? now->ToUniversalTime() : now->WithKind(DateTimeKind::Utc);
    };
    options.game.AddTo(commandLine, Game::GameOptions::LinkArgument::Option);
    commandLine.add_option("--language", options.game.language, "The phone's language (default: en)");
    commandLine.add_option("--seed", options.seed, "The same seed gives the same run (default: 1)");
    commandLine.add_option_function<std::string>("--now", readNow, "The time at which the run starts");
    commandLine.add_option("--zone", options.timeZone, "The phone's time zone (default: UTC)");
    commandLine.add_option("--shots", options.shotFolder, "Folder for screenshots (default: this one)");
    // The exclamation mark makes the flag store false when it is given.
    commandLine.add_flag("!--no-shots", options.takesShots, "Saves no screenshots");
    commandLine.add_flag("--every-shape", options.shootsEveryShape, "`look` saves all three screens");
    commandLine.add_option("--save-journal", options.saveJournal,
                           "Appends a line for each write to the player's file, and for each warning");
    // Each use takes a single value; otherwise a scenario named after it would be swallowed as
    // another pattern.
    commandLine
        .add_option("--expect-error", options.expectedErrors,
                    "A logged error that reads so, with * for anything, fails nothing; may be repeated")
        ->allow_extra_args(false);
    commandLine.add_option("file", file, "The scenario; - is standard input");
    commandLine.footer(fmt::format(
        "A first line \"{} ...\" gives options. Without --data-dir the run gets a "
        "temporary folder, and without --accounts-dir temporary pretend accounts.\n\nCommands:\n{}",
        OPTIONS_COMMENT, Command::Help()));
}

// For "# options: --seed 7" this gives " --seed 7". A file that does not open gives an empty text,
// and Play reports it later. Standard input is not read here, so its first line stays for the
// scenario.
std::string OptionsIn(const std::string& file) {
    std::string firstLine;
    std::ifstream stream(file);
    std::getline(stream, firstLine);
    return firstLine.starts_with(OPTIONS_COMMENT) ? firstLine.substr(OPTIONS_COMMENT.size()) : "";
}

void Play(const DriverOptions& options, const std::string& file) {
    std::ifstream stream(file);
    if (file != "-" && !stream) {
        Fail("the scenario \"{}\" cannot be read", file);
    }
    // Declared before the driver and so destroyed after it, which keeps the journal in place from
    // launch to quit.
    std::optional<SaveJournal> journal;
    if (!options.saveJournal.empty()) {
        journal.emplace(options.saveJournal);
    }
    for (const std::string& pattern : options.expectedErrors) {
        ErrorWatch::Expect(pattern);
    }
    // Must exist before the driver, so that errors logged during the launch are heard.
    ErrorWatch errors;
    {
        Driver driver(options);
        const std::vector<std::string>& flaws = driver.GetInspection().Flaws();
        size_t reported = 0;
        PlayScenario(driver, file == "-" ? std::cin : stream, file, [&] {
            // Prints only the flaws added since the last call, and does so before the check, which
            // may throw. Flaws let the scenario play on and fail it at the end.
            for (; reported < flaws.size(); ++reported) {
                std::cerr << flaws[reported] << "\n";
            }
            errors.Check();
        });
        if (!flaws.empty()) {
            Fail("{}: flaws on its pages: {}", file, flaws.size());
        }
    }
    // The driver is gone by now, so errors logged while the game quits count too.
    errors.Check();
}

} // namespace
} // namespace Tavrelo::Drive

int main(int argc, char** argv) {
    using namespace Tavrelo::Drive;
    CLI::App commandLine("Plays a scenario on the real game, off screen and on a virtual clock.",
                         "lumfern-drive");
    DriverOptions options;
    std::string file;
    DeclareOptions(commandLine, options, file);
    try {
        // The first parse is needed to learn the file's name. With --seed 7 in the file and --seed
        // 3 on the command line the last parse leaves 3; without the latter, 7 stays.
        commandLine.parse(argc, argv);
        if (const std::string fromFile = OptionsIn(file); !fromFile.empty()) {
            // The command line is read again, as it has the last word.
            commandLine.parse(fromFile);
            commandLine.parse(argc, argv);
        }
        Play(options, file);
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error);
    } catch (const std::exception& failure) {
        std::cerr << "lumfern-drive: " << failure.what() << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

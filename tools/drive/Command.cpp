/*
 * Keeps a table of commands by name, which each Command enters from its constructor, and runs a
 * line by looking up its first word and passing the remaining words to the handler.
 */
#include "drive/Command.h"

#include <map>

namespace Tavrelo::Drive {

namespace {

std::map<std::string_view, const Command*>& KnownCommands() {
    // Made on first use, so it is there for commands at file scope in other files, whose order of
    // construction is not fixed.
    static std::map<std::string_view, const Command*> commands;
    return commands;
}

} // namespace

Command::Command(std::string_view name, std::string_view parameters, std::string_view purpose,
                 Handler handler)
    : m_parameters(parameters), m_purpose(purpose), m_handler(handler) {
    // The table holds the bare pointer and a view of the name, so both must live as long as
    // commands are run.
    if (!KnownCommands().emplace(name, this).second) {
        Fail("two commands are called {}", name);
    }
}

void Command::Run(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) {
        return;
    }
    const std::string name = arguments.Word();
    const auto command = KnownCommands().find(name);
    if (command == KnownCommands().end()) {
        Fail("there is no command \"{}\"", name);
    }
    command->second->m_handler(driver, arguments);
    // Checked only after the handler has run: surplus words fail the line, but its effects have
    // already happened.
    if (!arguments.IsEmpty()) {
        Fail("\"{}\" is too much for: {} {}", arguments.Rest(), name, command->second->m_parameters);
    }
}

std::string Command::Help() {
    std::string help;
    for (const auto& [name, command] : KnownCommands()) {
        help += fmt::format("  {:<38} {}\n", fmt::format("{} {}", name, command->m_parameters),
                            command->m_purpose);
    }
    return help;
}

} // namespace Tavrelo::Drive

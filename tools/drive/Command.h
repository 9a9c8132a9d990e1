#pragma once

#include "drive/Arguments.h"
#include "drive/Driver.h"

#include <string>
#include <string_view>

namespace Tavrelo::Drive {

// One command of the scenario language. A feature adds its own by defining one at file scope in commands/:
//     const Command s_water("water", "PATH", "waters a plant", [](Driver& driver, Arguments& arguments) {
//         driver.Tap(arguments.Rest());
//     });
class Command {
public:
    using Handler = void (*)(Driver&, Arguments&);

    Command(std::string_view name, std::string_view parameters, std::string_view purpose, Handler handler);

    // Does nothing for a blank line or a comment. Throws the reason when the command fails.
    static void Run(Driver& driver, std::string_view line);
    // One line for each command.
    static std::string Help();

private:
    std::string_view m_parameters;
    std::string_view m_purpose;
    Handler m_handler;
};

} // namespace Tavrelo::Drive

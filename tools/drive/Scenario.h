#pragma once

#include "drive/Driver.h"

#include <functional>
#include <istream>
#include <string_view>

namespace Tavrelo::Drive {

// Runs the commands, one to a line, as they are read. The first that fails, or after which the check throws,
// throws "name:line: command: reason".
void PlayScenario(Driver& driver, std::istream& lines, std::string_view name,
                  const std::function<void()>& check = nullptr);

} // namespace Tavrelo::Drive

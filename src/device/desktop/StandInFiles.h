#pragma once

#include <string>
#include <string_view>

namespace Tavrelo {
class Preferences;
}

namespace Tavrelo::Device {

// What the phone itself remembers between launches, such as permissions and sign-ins: phone.json.
Preferences& PhoneMemory();

// Adds a line with the time to a file in the data folder, in place of sending it anywhere.
void AppendToJournal(std::string_view fileName, std::string_view line);

// False under the driver and in tests, which must leave the desktop's browser and clipboard alone.
bool HasRealDisplay();

} // namespace Tavrelo::Device

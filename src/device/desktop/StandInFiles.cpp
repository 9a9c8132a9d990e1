#include "device/desktop/StandInFiles.h"

#include <SDL_video.h>

#include "device/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"

namespace Tavrelo::Device {
namespace {

struct PhoneMemoryFile : Preferences {
    PhoneMemoryFile() { Open(DataFolder() / "phone.json"); }
};

} // namespace

Preferences& PhoneMemory() {
    return Static<PhoneMemoryFile>();
}

void AppendToJournal(std::string_view fileName, std::string_view line) {
    const std::string entry = fmt::format("{} {}\n", Clock::Now().ToString(), ReplaceAll(line, "\n", " "));
    if (!Files::Append(DataFolder() / fileName, entry)) {
        Log::Warning("{} could not be written", fileName);
    }
}

bool HasRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

} // namespace Tavrelo::Device

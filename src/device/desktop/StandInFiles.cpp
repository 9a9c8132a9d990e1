#include "device/desktop/StandInFiles.h"

#include <SDL_video.h>

#include <mutex>
#include <set>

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
    // Opens the file once, as the shared object behind PhoneMemory is built.
    PhoneMemoryFile() { Open(DataFolder() / "phone.json"); }
};

// A journal that cannot be written stays so while the disk is full, and some take a line at every event.
struct UnwritableJournals {
    std::mutex guard;
    std::set<std::string, std::less<>> names;

    bool IsNew(std::string_view fileName) {
        const std::scoped_lock lock(guard);
        // The second member is true only for a name that was not yet in the set.
        return names.emplace(fileName).second;
    }
};

} // namespace

Preferences& PhoneMemory() {
    return Static<PhoneMemoryFile>();
}

void AppendToJournal(std::string_view fileName, std::string_view line) {
    // Line breaks become spaces, so an entry stays on one line.
    const std::string entry = fmt::format("{} {}\n", Clock::Now().ToString(), ReplaceAll(line, "\n", " "));
    // The name is noted only after a failed append, which limits the warnings to one for each
    // file.
    if (!Files::Append(DataFolder() / fileName, entry) && Static<UnwritableJournals>().IsNew(fileName)) {
        Log::Warning("{} could not be written", fileName);
    }
}

bool HasRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null while no video driver is initialised, which counts as no display.
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

} // namespace Tavrelo::Device

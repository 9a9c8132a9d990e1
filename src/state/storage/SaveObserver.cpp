#include "state/storage/SaveObserver.h"

#include <atomic>

namespace Tavrelo::Game {
namespace {

// Not a Static, as it outlives the restarts of the game within one process.
std::atomic<SaveObserver*> s_observer = nullptr;

} // namespace

SaveObserver* SaveObserver::Current() {
    return s_observer.load();
}

void SaveObserver::Set(SaveObserver* observer) {
    s_observer = observer;
}

} // namespace Tavrelo::Game

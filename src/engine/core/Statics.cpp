#include "engine/core/Statics.h"

#include <vector>

namespace Tavrelo {
namespace {

std::vector<std::function<void()>>& ResetActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

} // namespace

void AtReset(std::function<void()> action) {
    ResetActions().push_back(std::move(action));
}

void ResetStatics() {
    // A destructor may bring back a static that is already gone, which adds to the list.
    auto& actions = ResetActions();
    while (!actions.empty()) {
        const auto action = std::move(actions.back());
        actions.pop_back();
        action();
    }
}

} // namespace Tavrelo

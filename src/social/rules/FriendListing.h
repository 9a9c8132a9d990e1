#pragma once

#include "social/rules/FriendModel.h"

namespace Tavrelo::Game {

// Whom the friends tab lists, and in which order. At most one of its two filters is on.
class FriendListing {
public:
    // The built-in friend included, with their counts of residents and results brought up to date.
    static FriendList Rows();
    static FriendList Recommended();

    // Both send View_Social_Friend_Reload.
    static void ToggleFreeResidentFilter();
    static void ToggleBackpackFilter();
    // A save from elsewhere may have both on.
    static void ClearConflictingFilters();
};

} // namespace Tavrelo::Game

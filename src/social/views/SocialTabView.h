#pragma once

#include "framework/BaseBehaviour.h"
#include "social/rules/SocialDialogs.h"

namespace Tavrelo::Game {

// Opens the social page's tab bar on a chosen tab, and takes the badge from a tab that is looked at.
class SocialTabView : public BaseBehaviour {
public:
    // Takes effect in the first frame.
    void AutoClickTabButton(int tagIndex) { m_tagIndex = tagIndex; }
    void SetBadgeShow(SocialTab tab, bool show);

protected:
    void OnFirstFrame() override;

private:
    int m_tagIndex = 0;
};

} // namespace Tavrelo::Game

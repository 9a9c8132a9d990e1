#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseBehaviour.h"

namespace Tavrelo::TabBarView {

// One tab of a TabBar.
class TabBarItem : public Framework::BaseBehaviour {
public:
    // Where the badge beside the title goes, from its top right corner, for tabs that the title fills.
    std::optional<Vec2> badgeAt;

    Button& ActionButton() const { return Sibling<Button>(); }
    Canvas& GetCanvas() const { return GetNode().GetOrAdd<Canvas>(); }
    Image& BgImage() const { return Sibling<Image>(); }
    Text& TitleText() const { return Child<Text>("Text"); }
    int Index() const { return GetNode().SiblingIndex(); }

    // Null until the badge is first shown.
    Node* BadgeTransform() const { return FindChild("Text/badge"); }
    void SetBadgeShow(bool show, bool isInline = false);

private:
    void SetupBadge(bool isInline);
};

} // namespace Tavrelo::TabBarView

namespace Tavrelo::Game {
using ::Tavrelo::TabBarView::TabBarItem;
} // namespace Tavrelo::Game

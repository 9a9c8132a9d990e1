/*
 * Makes a tab's badge the first time it is to be shown, and from then on only switches it on and
 * off.
 */
#include "ui/tabs/TabBarItem.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::TabBarView {

LUMFERN_COMPONENT(TabBarItem).Field("badgeAt", &TabBarItem::badgeAt);

void TabBarItem::SetBadgeShow(bool show, bool isInline) {
    // Hiding a badge that was never made creates nothing. The inline choice counts only on the
    // call that makes the badge.
    if (show && !BadgeTransform()) {
        SetupBadge(isInline);
    }
    if (Node* badge = BadgeTransform()) {
        badge->SetActive(show);
    }
}

void TabBarItem::SetupBadge(bool isInline) {
    // Name and parent must match the path "Text/badge" that BadgeTransform looks up, or each show
    // would make another badge.
    Node& badge = Node::Create("badge", &TitleText().GetNode());
    Image& image = badge.Add<Image>();
    image.SetSprite(Sprite::Load("ui_common_sheets/icon_exclamation_point"));
    image.SetPreserveAspect(true);
    image.SetNativeSize();
    // Pins the badge to the title's top right corner, so the negative offsets below move it left
    // and down.
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetAnchoredPosition(isInline ? Vec2(-25, -75) : badgeAt.value_or(Vec2(-82, -37)));
    if (isInline) {
        badge.SetSize({70, 70});
    }
}

} // namespace Tavrelo::TabBarView

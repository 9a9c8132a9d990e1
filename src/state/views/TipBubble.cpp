/*
 * Sizes a speech bubble to its text and sets it beside or on a place in the world, kept within its
 * parent. Show makes a new bubble and hands it to PointAt, which must size it before Place reads
 * that size. Place and Centre keep no state, so TipAlertView uses them on its own bubbles.
 */
#include "state/views/TipBubble.h"

#include "engine/assets/Template.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace Tavrelo::Game {
namespace {

constexpr Vec2 TIP_PADDING{80, 64};
constexpr float TIP_MIN_WIDTH = 260;
constexpr float TIP_MAX_WIDTH = 820;
constexpr float TIP_SCREEN_MARGIN = 24;
constexpr float TAIL_LENGTH = 44;
constexpr float TAIL_CORNER_MARGIN = 84;

} // namespace

LUMFERN_COMPONENT(TipBubble);

void TipBubble::Show(Node& subject, std::string_view text) {
    Template::Load("prefab_common/TipBubble").Instantiate().Require<TipBubble>().PointAt(subject, text);
}

void TipBubble::PointAt(Node& subject, std::string_view text) {
    m_subject = subject;
    WhenClicked("", [this] { GetNode().Destroy(); });

    Node& bubble = Child("bubble");
    Text& label = bubble.Child<Text>("Text");
    label.SetText(text);
    // Preferred widths of 100, 300 and 900 give 260, 380 and 820. The height is read after the
    // width is set, so that it can follow the line breaks.
    bubble.SetWidth(std::clamp(label.PreferredWidth() + TIP_PADDING.x, TIP_MIN_WIDTH, TIP_MAX_WIDTH));
    bubble.SetHeight(label.PreferredHeight() + TIP_PADDING.y);
    Place(bubble, subject.WorldRect());
}

void TipBubble::Place(Node& bubble, const Rect& area) {
    const Node& page = *bubble.Parent();
    const Vec2 bottom = page.WorldToLocal({area.x + area.width / 2, area.y});
    const Vec2 top = page.WorldToLocal({area.x + area.width / 2, area.y + area.height});
    // For a 1080 by 1920 page and a 380 by 120 bubble, reach is (326, 876) and distance 44 + 60 =
    // 104. A subject with its top at y 700 gets the bubble above, at 804; at y 800 it would need
    // 904, so the bubble goes below. The bubble must leave the margin free on both sides, or
    // std::clamp gets its bounds reversed.
    const Vec2 reach = (page.Size() - bubble.Size()) / 2.0f - TIP_SCREEN_MARGIN;
    const float distance = TAIL_LENGTH + bubble.Height() / 2;
    const bool isAbove = top.y + distance <= reach.y;
    const float x = std::clamp(top.x, -reach.x, reach.x);
    bubble.SetAnchoredPosition({x, isAbove ? top.y + distance : bottom.y - distance});

    Node& tail = bubble.Child("tail");
    const float tailReach = bubble.Width() / 2 - TAIL_CORNER_MARGIN;
    // The tail makes up for the clamped x but stays off the corners: a subject at x 450 puts that
    // bubble at 326, and the tail moves by 106 rather than 124.
    tail.SetAnchoredX(std::clamp(top.x - x, -tailReach, tailReach));
    const Vec2 edge(0.5f, isAbove ? 0 : 1);
    tail.SetAnchors(edge, edge);
    // Only the sign changes, so the tail keeps its distance from the edge however often the bubble
    // is placed.
    tail.SetAnchoredY(std::copysign(tail.AnchoredPosition().y, isAbove ? 1.0f : -1.0f));
    tail.SetRotation(isAbove ? 0 : 180);
}

void TipBubble::Centre(Node& bubble, Vec2 point, bool isTailAbove) {
    const Node& page = *bubble.Parent();
    const Vec2 centre = page.WorldToLocal(point);
    const Vec2 reach = (page.Size() - bubble.Size()) / 2.0f - TIP_SCREEN_MARGIN;
    // Here y is clamped as well, and the side of the tail is the caller's choice. With a reach of
    // 326, a point at x 400 leaves the bubble at 326 and moves the tail by 74.
    const Vec2 kept(std::clamp(centre.x, -reach.x, reach.x), std::clamp(centre.y, -reach.y, reach.y));
    bubble.SetAnchoredPosition(kept);

    Node& tail = bubble.Child("tail");
    const float tailReach = bubble.Width() / 2 - TAIL_CORNER_MARGIN;
    tail.SetAnchoredX(std::clamp(centre.x - kept.x, -tailReach, tailReach));
    const Vec2 edge(0.5f, isTailAbove ? 1 : 0);
    tail.SetAnchors(edge, edge);
    tail.SetAnchoredY(std::copysign(tail.AnchoredPosition().y, isTailAbove ? -1.0f : 1.0f));
    tail.SetRotation(isTailAbove ? 180 : 0);
}

void TipBubble::OnLateUpdate() {
    // A subject that is merely inactive ends the bubble too, not just one that is destroyed.
    if (!m_subject || !m_subject->ActiveInScene()) {
        GetNode().Destroy();
    }
}

} // namespace Tavrelo::Game

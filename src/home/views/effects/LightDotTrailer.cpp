/*
 * Flies a dot between two world points on one tween sequence and drops fading marks behind it at
 * an even spacing. MoveFromTo sets up the flight, and OnLateUpdate then compares the node's
 * position with m_trailEnd and lays marks until the gap is closed. ResetProperties runs at both
 * ends of the flight, so each one starts from the same look.
 */
#include "home/views/effects/LightDotTrailer.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(LightDotTrailer);

void LightDotTrailer::ResetProperties() {
    for (const char* part : {"dot", "circle"}) {
        SetColorAt(part, Color::White());
        Child(part).SetLocalScale(1.0f);
    }
    GetNode().SetLocalScale(1.0f);
    Child("trailer").DestroyChildren();
    GetNode().SetActive(false);
}

void LightDotTrailer::MoveFromTo(Vec2 fromPos, Vec2 toPos, Action completion) {
    // Shifts the way point sideways to bend the path: from (0, 0) to (4, 6) the middle is (2, 3),
    // and the flight passes through (4, 3).
    constexpr Vec2 SWING{2, 0};
    ResetProperties();
    GetNode().SetActive(true);
    GetNode().SetWorldPosition(fromPos);
    // Without this, the first late update would draw a trail from the end of the last flight to
    // the new start.
    m_trailEnd = fromPos;
    auto& dot = Child<Image>("dot");
    auto& circle = Child<Image>("circle");
    Sequence(this)
        .Append(ScaleTo(dot.GetNode(), 3.0f, 0.3f))
        .Join(FadeTo(circle, 0, 0.3f))
        .AppendInterval(0.1f)
        .Append(MoveAlong(GetNode(), {Lerp(fromPos, toPos, 0.5f) + SWING, toPos}, 0.5f))
        .Append(ScaleTo(dot.GetNode(), 5.0f, 0.3f))
        .Join(FadeTo(dot, 0, 0.3f))
        .Join(FadeTo(circle, 1, 0.3f))
        .AppendCallback([this, completion] {
            // The reset comes before the completion, so a flight that the completion starts is not
            // undone by it.
            ResetProperties();
            if (completion) {
                completion();
            }
        });
}

// The trail's marks stay where they were made, because their parent is held still.
void LightDotTrailer::OnLateUpdate() {
    constexpr float MARK_SPACING = 0.16f;
    const Vec2 position = GetNode().WorldPosition();
    Child("trailer").SetWorldPosition({0, 0});
    // A gap of 0.5 gets marks at 0.16, 0.32 and 0.48; the 0.02 left over waits for the next frame,
    // so the spacing doesn't depend on the frame rate.
    while (Distance(m_trailEnd, position) > MARK_SPACING) {
        m_trailEnd += (position - m_trailEnd) * (MARK_SPACING / Distance(m_trailEnd, position));
        LeaveTrail(m_trailEnd);
    }
}

void LightDotTrailer::LeaveTrail(Vec2 position) {
    constexpr float MARK_SECONDS = 0.45f;
    // The trail is as wide as the dot at rest, all along, and fades behind it.
    Node& mark = Node::Create("mark", &Child("trailer"));
    mark.SetWorldPosition(position);
    mark.SetSize(Child("dot").Size());
    Image& image = mark.Add<Image>();
    image.SetSprite(Child<Image>("dot").GetSprite());
    image.SetRaycastTarget(false);
    FadeTo(image, 0.0f, MARK_SECONDS).SetEase(Ease::Linear);
}

} // namespace Tavrelo::Game

/*
 * Lays two strips over a viewport, one at each end, and fades them by tweening their colour
 * between clear and white. Both start clear, and each call fades the pair together, so showing one
 * edge hides the other.
 */
#include "ui/lists/DragShadows.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"

namespace Tavrelo::CollectionView {

namespace {

constexpr float SHADOW_HEIGHT = 10;

Image& AddShadow(Node& viewport, const char* name, bool atTop) {
    Node& node = Node::Create(name, &viewport);
    const float edge = atTop ? 1 : 0;
    const float inward = atTop ? -1 : 1;
    node.SetAnchors({0, edge}, {1, edge});
    node.SetSizeDelta({0, SHADOW_HEIGHT});
    // The anchors sit on the edge itself, so moving by half the height, -5 at the top and 5 at the
    // bottom, brings a centred strip inside.
    node.SetAnchoredY(inward * SHADOW_HEIGHT / 2);
    // The bottom strip is flipped, so one sprite serves both edges.
    node.SetLocalScale({1, -inward});

    Image& image = node.Add<Image>();
    image.SetSprite(Sprite::Load("ui_common_sheets/bg_shadow_u"));
    image.SetColor(Color::Clear());
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

DragShadows::DragShadows(Node& viewport)
    : m_UpShadowImage(AddShadow(viewport, "up_shadow", true)),
      m_DownShadowImage(AddShadow(viewport, "down_shadow", false)) {}

void DragShadows::ShowFor(Vec2 pointerDelta) {
    // A purely sideways drag has a y of 0 and counts as Up.
    FadeIn(pointerDelta.y < 0 ? Edge::Down : Edge::Up, TweenDuration);
}

void DragShadows::Dismiss() {
    FadeIn(Edge::None, TweenDismissDuration);
}

// Each drag starts the fades again from where they stand.
void DragShadows::FadeIn(Edge edge, float seconds) {
    const auto fade = [seconds](Image& shadow, bool shown) {
        Tween::KillAllOf(&shadow);
        ColorValueTo(
            &shadow, [&shadow] { return shadow.GetColor(); }, shown ? Color::White() : Color::Clear(),
            seconds, [&shadow](Color color) { shadow.SetColor(color); });
    };
    fade(*m_UpShadowImage, edge == Edge::Up);
    fade(*m_DownShadowImage, edge == Edge::Down);
}

} // namespace Tavrelo::CollectionView

/*
 * Creates small image nodes under a parent, all at one point, and gives each its own flight, turn
 * and scaling, after which the node destroys itself.
 */
#include "ui/widgets/Sparkles.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace Tavrelo::Framework {

void Sparkles::Scatter(Node& parent, Vec2 worldPosition) const {
    constexpr float GOLDEN_ANGLE = 137.5f * DEGREES_TO_RADIANS;
    const Sprite twinkle = Sprite::Load("kit/twinkle");
    for (int index = 0; index < count; ++index) {
        Node& piece = Node::Create("Sparkle", &parent);
        piece.SetSize({size, size});
        piece.SetWorldPosition(worldPosition);
        piece.SetLocalScale(0.3f);
        Image& image = piece.Add<Image>();
        image.SetSprite(picture && index % 2 == 0 ? picture : twinkle);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);

        // Spread like the seeds of a sunflower, which looks random and leaves no gaps.
        const float angle = static_cast<float>(index) * GOLDEN_ANGLE;
        // With ten pieces the share grows from 0.55 to 1, so at a reach of 200 the first flies 110
        // units in 0.44 s and the last 200 in 0.8 s.
        const float share = Lerp(0.5f, 1.0f, static_cast<float>(index + 1) / static_cast<float>(count));
        const Vec2 target = piece.LocalPosition() + Vec2(std::cos(angle), std::sin(angle)) * reach * share;
        const float seconds = 0.8f * share;
        LocalMoveTo(piece, target, seconds).SetEase(Ease::OutCubic);
        RotateTo(piece, index % 3 == 0 ? 40.0f : -30.0f, seconds);
        // Growing and shrinking together take 1.1 times the flight, 0.88 s against 0.8 s for the
        // last piece, so the node is destroyed after its flight ends.
        Sequence(&piece)
            .Append(ScaleTo(piece, 1.0f, seconds * 0.5f))
            .Append(ScaleTo(piece, 0.0f, seconds * 0.6f).SetEase(Ease::InQuad))
            .AppendCallback([&piece] { piece.Destroy(); });
    }
}

} // namespace Tavrelo::Framework

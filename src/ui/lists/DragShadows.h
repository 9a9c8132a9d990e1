#pragma once

#include "engine/scene/Node.h"

namespace Tavrelo {
class Image;
}

namespace Tavrelo::CollectionView {

// The shadows that darken a list's upper or lower edge while it is dragged.
class DragShadows {
public:
    static constexpr float TweenDuration = 0.8f;
    static constexpr float TweenDismissDuration = 1.8f;

    explicit DragShadows(Node& viewport);

    void ShowFor(Vec2 pointerDelta);
    void Dismiss();

private:
    enum class Edge { None, Up, Down };

    void FadeIn(Edge edge, float seconds);

    Ref<Image> m_UpShadowImage;
    Ref<Image> m_DownShadowImage;
};

} // namespace Tavrelo::CollectionView

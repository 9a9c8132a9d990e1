/*
 * Draws the scrolling strip as two quads that meet at a moving seam: OnUpdate advances
 * loadBarProgress and wraps it below 1, and Draw turns it into texture coordinates.
 */
#include "ui/widgets/GUILoadingBar.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Painter.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(GUILoadingBar).Field("loadBarTexture", &GUILoadingBar::loadBarTexture);

void GUILoadingBar::OnUpdate() {
    loadBarProgress = std::fmod(loadBarProgress + FrameLoop::DeltaSeconds() * loadBarSpeed, 1.0f);
}

void GUILoadingBar::Draw(Painter& painter) {
    constexpr Rect PIXELS{10, 90, 186, 44};
    constexpr float SHOWN = 0.5f;
    if (!loadBarTexture) {
        return;
    }
    // The part that runs off the picture's right edge comes from its left edge.
    const float beforeSeam = std::min(loadBarProgress, SHOWN);
    // Half the picture's width is visible at a time. At progress 0.2 the seam lies at 186 * 0.2 /
    // 0.5 = 74.4; the first quad shows the picture from 0.8 to 1, the second from 0 to 0.3. From
    // 0.5 on, the second has no width.
    const float seam = PIXELS.width * beforeSeam / SHOWN;
    m_mesh.Clear();
    m_mesh.AddQuad({0, 0, seam, PIXELS.height}, {1 - loadBarProgress, 1 - SHOWN, beforeSeam, SHOWN});
    m_mesh.AddQuad({seam, 0, PIXELS.width - seam, PIXELS.height}, {0, 1 - SHOWN, SHOWN - beforeSeam, SHOWN});
    painter.Draw(m_mesh, {{1, 0}, {0, -1}, {PIXELS.x, PIXELS.Max().y}}, loadBarTexture.GetTexture().get(),
                 GetColor());
}

} // namespace Tavrelo::Framework

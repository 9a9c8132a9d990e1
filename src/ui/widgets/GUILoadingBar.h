#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mesh.h"

namespace Tavrelo::Framework {

// A strip near the screen's top left corner whose picture scrolls round once every four seconds.
class GUILoadingBar : public Graphic {
public:
    static constexpr float loadBarSpeed = 0.25f;

    GUILoadingBar() { SetRaycastTarget(false); }

    Sprite loadBarTexture;
    float loadBarProgress = 0;

    void Draw(Painter& painter) override;

protected:
    void OnUpdate() override;

private:
    Mesh m_mesh;
};

} // namespace Tavrelo::Framework

#include "energy/views/StepsJarView.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(StepsJarView);

void StepsJarView::SetFill(float fill) {
    m_fill = fill;
    // Even a few steps show above the thick bottom of the glass.
    Child<Image>("body/light").SetFillAmount(fill > 0 ? Lerp(0.12f, 1.0f, fill) : 0);
}

void StepsJarView::PourTo(float fill) {
    constexpr float POUR_SECONDS = 0.7f;
    m_pour.Kill();
    m_pour = ValueTo(this, m_fill, fill, POUR_SECONDS, [this](float value) { SetFill(value); });
}

void StepsJarView::Cheer() {
    Sibling<ClipPlayer>().Play("cheer");
}

} // namespace Tavrelo::Game

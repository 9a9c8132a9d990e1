/*
 * Chooses a drawing by the screen's height over its width and loads it on the first frame, so a
 * later change of screen size has no effect.
 */
#include "ui/widgets/SVGImageAutoAspect.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "framework/AssetManager.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(SVGImageAutoAspect)
    .Field("VectorGraphicsNamePrefix", &SVGImageAutoAspect::VectorGraphicsNamePrefix);

std::string SVGImageAutoAspect::SuffixFor(Vec2 screenSize) {
    const float ratio = screenSize.y / screenSize.x;
    // A screen of 1080 by 1920 has ratio 1.78 and gets "16v9"; 1536 by 2048 has 1.33 and gets
    // "4v3". A tie goes to "16v9".
    return std::abs(ratio - Aspect16v9) > std::abs(ratio - Aspect4v3) ? "4v3" : "16v9";
}

void SVGImageAutoAspect::OnFirstFrame() {
    const std::string name = VectorGraphicsNamePrefix + SuffixFor(Screen::Size());
    Sibling<VectorImage>().SetVectorGraphic(AssetManager::LoadAssetFromResources<Sprite>(name));
}

} // namespace Tavrelo::Framework

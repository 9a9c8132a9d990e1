#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

// Gives its node's vector image the built-in drawing that was made for the screen's shape, once.
class SVGImageAutoAspect : public BaseBehaviour {
public:
    static constexpr float Aspect16v9 = 16.0f / 9;
    static constexpr float Aspect4v3 = 4.0f / 3;

    std::string VectorGraphicsNamePrefix;

    // "4v3" or "16v9", whichever is nearer.
    static std::string SuffixFor(Vec2 screenSize);

protected:
    void OnFirstFrame() override;
};

} // namespace Tavrelo::Framework

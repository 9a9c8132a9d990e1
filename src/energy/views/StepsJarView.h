#pragma once

#include "engine/anim/Tween.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// The steps container as a character: a jar that fills with light.
class StepsJarView : public BaseBehaviour {
public:
    // Both take a share from 0 to 1.
    void SetFill(float fill);
    void PourTo(float fill);
    void Cheer();

private:
    Tween m_pour;
    float m_fill = 0;
};

} // namespace Tavrelo::Game

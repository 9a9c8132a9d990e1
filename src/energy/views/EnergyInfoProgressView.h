#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// How full the steps container is, above the offers.
class EnergyInfoProgressView : public BaseBehaviour {
protected:
    void OnEnable() override;

private:
    void UpdateProgress();
};

} // namespace Tavrelo::Game

#pragma once

#include "home/views/HomePart.h"

namespace Tavrelo::Game {

// When signing in finds a second garden, this asks which to keep and passes the answer on.
class HomeDataConflict : public HomePart {
protected:
    void OnEnable() override;

private:
    void OnMakeUserChooseDataToBinded();
    void OnAccountStateUpdateComplete();
};

} // namespace Tavrelo::Game

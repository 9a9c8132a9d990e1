#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

#include <string>

namespace Tavrelo::Game {

struct BookTipsViewModel {
    std::string clipName;
    std::string desc;
    std::string effect;
    // In world space.
    Vec2 location{};
};

// A bubble that names the lab power-up behind a plant's bonus. Any tap ends it.
class BookTipsView : public BaseBehaviour {
public:
    void Show(const BookTipsViewModel& tip);
};

} // namespace Tavrelo::Game

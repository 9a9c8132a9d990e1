#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// One amount of a reward, with its icon (prefab_task/TaskCurrencyPrice).
class TaskCurrencyPriceView : public BaseBehaviour {
public:
    // An empty sprite hides the icon.
    void Show(const Sprite& icon, std::string_view amount);

    Image& IconImage() const { return Child<Image>("icon"); }
    Text& PriceText() const { return Child<Text>("price"); }
};

} // namespace Tavrelo::Game

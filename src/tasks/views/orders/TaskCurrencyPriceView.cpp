/*
 * Shows a reward amount beside its icon. The icon's visibility is set on every call, so one hidden
 * earlier comes back with a real sprite.
 */
#include "tasks/views/orders/TaskCurrencyPriceView.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskCurrencyPriceView);

void TaskCurrencyPriceView::Show(const Sprite& icon, std::string_view amount) {
    IconImage().GetNode().SetActive(bool(icon));
    IconImage().SetSprite(icon);
    PriceText().SetText(amount);
}

} // namespace Tavrelo::Game

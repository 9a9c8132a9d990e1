/*
 * Looks up the three currency buttons by child name at every call, without caching them, and gives
 * the purple gem button its width and text inset once, on creation.
 */
#include "state/views/CurrencysBar.h"

#include "engine/scene/Registry.h"
#include "state/views/CurrencyButton.h"

namespace Tavrelo::Game {
namespace {

constexpr float PURPLEGEM_BUTTON_WIDTH = 260;
constexpr Vec2 PURPLEGEM_TEXT_OFFSET_MIN{30, 0};

} // namespace

LUMFERN_COMPONENT(CurrencysBar);

CurrencyButton& CurrencysBar::PurplegemCurrencyButton() const {
    return Child<CurrencyButton>("purplegem");
}

CurrencyButton& CurrencysBar::RubyCurrencyButton() const {
    return Child<CurrencyButton>("ruby");
}

CurrencyButton& CurrencysBar::EnergyCurrencyButton() const {
    return Child<CurrencyButton>("energy");
}

void CurrencysBar::OnCreate() {
    BaseBehaviour::OnCreate();
    AdjustPurplegemBtn();
}

void CurrencysBar::AdjustPurplegemBtn() {
    Node& button = PurplegemCurrencyButton().GetNode();
    button.SetWidth(PURPLEGEM_BUTTON_WIDTH);
    // CurrencyButton writes its amount to this same path, so a renamed child has to change in both
    // places.
    Node& text = button.Child("bg/LocalizedTextFont");
    text.SetOffsetMin(PURPLEGEM_TEXT_OFFSET_MIN);
}

} // namespace Tavrelo::Game

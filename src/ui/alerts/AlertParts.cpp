/*
 * Moves values from an alert's parameters into its nodes: texts, icons, amounts and button
 * actions. SetButton builds on SetText and SetAction, and SetAction on AddLinstenerToButton, so
 * wiring a button replaces its earlier actions.
 */
#include "ui/alerts/AlertParts.h"

#include "engine/ui/Image.h"
#include "state/rules/DisplayAssets.h"
#include "state/views/CommonUpdateButton.h"

namespace Tavrelo::Game {

void AlertParts::SetText(Node& label, const Params& params, std::string_view key) {
    label.Require<Text>().SetText(Read<std::string>(params, key));
}

void AlertParts::SetGain(Node& label, const Params& params, std::string_view key) {
    label.Require<Text>().SetText(fmt::format("+{}", Read<CustomDouble>(params, key)));
}

void AlertParts::SetCurrencyIcon(Node& image, const Params& params) {
    // A currency without a sprite leaves the image as it was.
    if (const Sprite icon =
            DisplayAssets::GetCurrencyIconSprite(Read<CurrencyType>(params, "CurrencyType"))) {
        image.Require<Image>().SetSprite(icon);
    }
}

void AlertParts::AddLinstenerToButton(const Action& action, Node& button) {
    Button& pressed = button.Require<Button>();
    // Clearing first keeps a second set-up from stacking actions, which would run them all on one
    // press. An empty action leaves the button without any listener.
    pressed.onClick.Clear();
    if (action) {
        pressed.onClick.Add(&pressed, action);
    }
}

void AlertParts::SetAction(Node& button, const Params& params, std::string_view key) {
    button.SetActive(true);
    AddLinstenerToButton(Read<Action>(params, key), button);
}

void AlertParts::SetButton(Node& button, const Params& params, std::string_view textKey,
                           std::string_view actionKey) {
    SetText(button.Child("Text"), params, textKey);
    SetAction(button, params, actionKey);
}

void AlertParts::ShowMissing(Node& amounts, const CurrencyPriceModel& missingPrice) {
    // What is held in plenty counts as nothing missing.
    const auto lacking = [&missingPrice](CurrencyType type) {
        // A shortage is a negative amount here, so its sign is turned: -30 is shown as 30 missing,
        // while a surplus of 50 is shown as 0.
        return missingPrice[type] < 0 ? CustomDouble(-missingPrice[type]) : CustomDouble(0);
    };
    amounts.Require<CommonUpdateButton>().UpdateComponents(CommonUpdateButton::PageType::Energy,
                                                           lacking(CurrencyType::Energy),
                                                           lacking(CurrencyType::Purplegem), 0);
}

void AlertParts::ShowPicture(Node& picture, const Sprite& sprite) {
    picture.Child<Image>("Image").SetSprite(sprite);
    picture.Child("Image").SetActive(true);
    picture.SetActive(true);
}

} // namespace Tavrelo::Game

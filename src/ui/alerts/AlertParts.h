#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Params.h"
#include "engine/scene/Node.h"
#include "state/rules/CurrencyPriceModel.h"

namespace Tavrelo::Game {

// Fills the parts that alerts have in common from their parameters.
class AlertParts {
public:
    // What is absent, or of another type, counts as none.
    template <typename T>
    static T Read(const Params& params, std::string_view key) {
        const Value* value = params.Lookup(key);
        return value ? value->TryAs<T>().value_or(T()) : T();
    }

    static void SetText(Node& label, const Params& params, std::string_view key);
    // An amount, written with a plus.
    static void SetGain(Node& label, const Params& params, std::string_view key);
    // By "CurrencyType"; a currency without an icon keeps the template's.
    static void SetCurrencyIcon(Node& image, const Params& params);

    // The button then runs this action and no other.
    static void AddLinstenerToButton(const Action& action, Node& button);
    // These also show the button.
    static void SetAction(Node& button, const Params& params, std::string_view key);
    static void SetButton(Node& button, const Params& params, std::string_view textKey,
                          std::string_view actionKey);

    // The energy and purple gems that are below zero in a missing price.
    static void ShowMissing(Node& amounts, const CurrencyPriceModel& missingPrice);
    static void ShowPicture(Node& picture, const Sprite& sprite);
};

} // namespace Tavrelo::Game

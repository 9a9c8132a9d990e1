#pragma once

#include "engine/ui/Text.h"
#include "state/rules/CurrencyPriceModel.h"
#include "ui/widgets/ButtonCom.h"

namespace Tavrelo::Game {

// A button that shows up to three costs (prefab_common/CostButton). Without an image of its own it is only
// the row of amounts (prefab_common/Amounts).
class CommonUpdateButton : public ButtonCom {
public:
    // The last two show gains, written with a plus.
    enum class PageType { Dish, Energy, Warehouse, ADAlert, Compenstate };

    // The upgrade pages' button: the holder's first one, made from the shared template on first use.
    static CommonUpdateButton& PlacedIn(Node& holder);

    // A cost of 0 or less is hidden, unless it is to be shown as free.
    void UpdateComponents(PageType type, CustomDouble energyCost, CustomDouble gemCost, CustomDouble rubyCost,
                          bool showFreeEnergy = false, bool showFreeRuby = false);
    void UpdateComponents(PageType type, const CurrencyPriceModel& price, bool showFreeEnergy = false,
                          bool showFreeRuby = false);
    // Colours the costs that the player cannot pay.
    void MarkUnaffordable(const CurrencyPriceModel& price);
    static void MarkCost(Text& label, bool isAffordable);
    void DisableRubyIcon();

    Text& EnergyCost() const { return CostLabel("energy"); }
    Text& GemCost() const { return CostLabel("gem"); }
    Text& rubyText() const { return CostLabel("ruby"); }

private:
    Node& Panel(std::string_view currency, std::string_view part) const;
    Text& CostLabel(std::string_view currency) const;
    void ShowCost(std::string_view currency, PageType type, CustomDouble cost, bool showFree);
};

} // namespace Tavrelo::Game

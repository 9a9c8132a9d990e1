#pragma once

#include "state/rules/CurrencyPriceModel.h"
#include "state/rules/UserContextPart.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo::Game {

struct LabBoxModel;
struct LabIngrediantConfig;
struct LabIngrediantModel;
struct LabSubBoxModel;

// Drawing the contents of lab boxes, and paying them out.
class LabBoxRules : public UserContextPart {
public:
    struct WorldPowerups {
        std::string_view worldId;
        std::vector<std::string_view> powerupIds;
    };
    // The power-ups that belong to each world, in world order. Six of them have no row in the power-up
    // table and serve only to be kept out of boxes.
    static const std::vector<WorldPowerups> s_WorldPowerupMaps;

    // Drawing. A box never holds two parts of one power-up, nor one of a world that is still locked.
    std::shared_ptr<LabBoxModel> GenerateLabBoxForIngrediantModel(const LabIngrediantModel& flask) const;
    std::vector<std::string> GetLabBoxExcludePowerups() const;
    static std::vector<int> GetPowerupCountsArray(int parts, int quantity);

    // Opening. The box is trimmed in place first, so afterwards it shows what was paid.
    void EarnLabBox(LabBoxModel& box);
    // Turns items beyond a power-up's last level into currency.
    void CheckThenModifyLabBox(LabBoxModel& box) const;
    static CurrencyPriceModel GetConvertedCurrencyPriceForPowerup(int rarity, int items);
    void EarnLabSubBox(const LabSubBoxModel& part);

private:
    static void GenerateCurrencySubBoxes(LabBoxModel& box, const LabIngrediantConfig& flask);
    static void GenerantePowerupSubBoxes(LabBoxModel& box, const LabIngrediantConfig& flask,
                                         std::vector<std::string>& excluded);
    static void GeneranteExtraPowerupSubBoxes(LabBoxModel& box, const LabIngrediantConfig& flask,
                                              std::vector<std::string>& excluded);
};

} // namespace Tavrelo::Game

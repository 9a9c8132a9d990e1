/*
 * Turns a flask into a box of rewards and pays a box out when it is opened. Drawing adds
 * currencies, then the fixed power-ups, then the chance extras; one list of excluded ids runs
 * through both power-up steps and grows with each power-up drawn. Paying first replaces surplus
 * items with currency, then pays the parts, and sends the messages last, so listeners run after
 * the payment.
 */
#include "lab/rules/LabBoxRules.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"
#include "framework/StaticRandom.h"
#include "lab/rules/LabBoxModel.h"
#include "lab/rules/LabConfigDatabase.h"
#include "lab/rules/LabIngrediantModel.h"
#include "lab/rules/LabPowerupModel.h"
#include "state/rules/Player.h"
#include "tasks/rules/TutorialGuideType.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

namespace {

// Both ends can be drawn: Next stops short of its upper bound, hence the added 1. A range of 2 to
// 5 calls Next(2, 6) and gives 2, 3, 4 or 5. Equal ends give min without a draw.
int DrawAmount(LabIngrediantConfig::Range range) {
    return range.min < range.max ? StaticRandom::Next(range.min, range.max + 1) : range.min;
}

// The items are dropped when every power-up of the rarity is excluded.
void AddRandomPowerup(LabBoxModel& box, int rarity, int items, std::vector<std::string>& excluded) {
    const LabPowerupConfig* powerup =
        AppContext::Instance().labConfigDatabase().GetRandomPowerupConfigWithLevel(rarity, excluded);
    if (!powerup) {
        return;
    }
    // The drawn id joins the shared list, so neither a later part nor an extra can bring the same
    // power-up again.
    excluded.push_back(powerup->configId);
    box.subBoxes.push_back(LabSubBoxModel::OfPowerup(powerup->configId, items));
}

// The items that would be left over at the power-up's last level.
int SurplusItems(LabPowerupModel powerup, int items) {
    // powerup is a copy, so this trial leaves the player's model as it was.
    powerup.AddItems(items);
    return powerup.IsFullyReached() ? powerup.currentQuantity : 0;
}

} // namespace

std::shared_ptr<LabBoxModel>
LabBoxRules::GenerateLabBoxForIngrediantModel(const LabIngrediantModel& flask) const {
    auto box = std::make_shared<LabBoxModel>();
    const std::optional<LabIngrediantConfig> config = flask.GetIngrediantConfig();
    // Without a config the box is empty and stays at the default level 1.
    if (!config) {
        return box;
    }
    box->level = config->level;
    GenerateCurrencySubBoxes(*box, *config);
    std::vector<std::string> excluded = GetLabBoxExcludePowerups();
    GenerantePowerupSubBoxes(*box, *config, excluded);
    GeneranteExtraPowerupSubBoxes(*box, *config, excluded);
    return box;
}

void LabBoxRules::GenerateCurrencySubBoxes(LabBoxModel& box, const LabIngrediantConfig& flask) {
    for (CurrencyType currency : {CurrencyType::Energy, CurrencyType::Ruby, CurrencyType::Purplegem}) {
        const int amount = DrawAmount(flask.currencyCountMap[ToInt(currency)]);
        if (amount > 0) {
            box.subBoxes.push_back(LabSubBoxModel::OfCurrency(currency, amount));
        }
    }
}

void LabBoxRules::GenerantePowerupSubBoxes(LabBoxModel& box, const LabIngrediantConfig& flask,
                                           std::vector<std::string>& excluded) {
    for (int rarity = LabPowerupConfig::COMMON; rarity <= LabPowerupConfig::EPIC; ++rarity) {
        const LabIngrediantConfig::PowerupCount& count = flask.powerupCountMap[rarity - 1];
        if (count.items <= 0) {
            continue;
        }
        for (int items : GetPowerupCountsArray(count.parts, count.items)) {
            AddRandomPowerup(box, rarity, items, excluded);
        }
    }
}

void LabBoxRules::GeneranteExtraPowerupSubBoxes(LabBoxModel& box, const LabIngrediantConfig& flask,
                                                std::vector<std::string>& excluded) {
    for (int rarity = LabPowerupConfig::COMMON; rarity <= LabPowerupConfig::EPIC; ++rarity) {
        const LabIngrediantConfig::ExtraPowerup& extra = flask.extraPowerupMap[rarity - 1];
        // A chance of 0 needs its own test, because a draw of exactly 0 would pass the second one.
        // With a chance of 0.25, a draw of 0.1 gives the extra and a draw of 0.6 does not.
        if (extra.chance == 0.0f || extra.chance < static_cast<float>(StaticRandom::NextDouble())) {
            continue;
        }
        const int items = DrawAmount(extra.items);
        if (items > 0) {
            AddRandomPowerup(box, rarity, items, excluded);
        }
    }
}

// A row is matched by its worldId against the ConfigId of the player's worlds. A row that matches
// none of them keeps its power-ups out of boxes.
const std::vector<LabBoxRules::WorldPowerups> LabBoxRules::s_WorldPowerupMaps{
    {"world_greenbelt", {"lab_powerup_06", "lab_powerup_09", "lab_powerup_56"}},
    {"world_desert", {"lab_powerup_07", "lab_powerup_10", "lab_powerup_57"}},
    {"world_sea", {"lab_powerup_08", "lab_powerup_11", "lab_powerup_58"}},
    {"world_tropic", {"lab_powerup_50", "lab_powerup_53", "lab_powerup_59"}},
    {"world_zoo", {"lab_powerup_51", "lab_powerup_54", "lab_powerup_60"}},
    {"world_ice", {"lab_powerup_52", "lab_powerup_55", "lab_powerup_61"}},
    {"world_music", {"lab_powerup_156", "lab_powerup_162"}},
    {"world_candy", {"lab_powerup_157", "lab_powerup_163"}},
    {"world_fire", {"lab_powerup_158", "lab_powerup_164"}},
    {"world_witch", {"lab_powerup_159", "lab_powerup_165"}},
};

// Starts from the power-ups of every row and takes back those of the worlds the player has. With
// world_greenbelt alone, lab_powerup_06, lab_powerup_09 and lab_powerup_56 leave the list and the
// others stay on it. A world without a row changes nothing.
std::vector<std::string> LabBoxRules::GetLabBoxExcludePowerups() const {
    std::vector<std::string> excluded;
    for (const WorldPowerups& world : s_WorldPowerupMaps) {
        excluded.insert(excluded.end(), world.powerupIds.begin(), world.powerupIds.end());
    }
    for (const auto& owned : Model().Worlds()) {
        const auto found = std::ranges::find(s_WorldPowerupMaps, owned->ConfigId, &WorldPowerups::worldId);
        if (found != s_WorldPowerupMaps.end()) {
            std::erase_if(excluded, [&](const std::string& id) {
                return std::ranges::find(found->powerupIds, id) != found->powerupIds.end();
            });
        }
    }
    return excluded;
}

// Splits quantity at random into counts that add up to it. For 3 parts of 10, the first draw is
// from 1 to 8, which leaves at least 2. If it is 4, the second is from 1 to 4; if that is 3, the
// last part takes the remaining 3.
std::vector<int> LabBoxRules::GetPowerupCountsArray(int parts, int quantity) {
    std::vector<int> counts;
    int rest = quantity;
    for (int part = 1; part < parts; ++part) {
        counts.push_back(rest >= 3 ? StaticRandom::Next(1, rest - 1) : 1);
        rest -= counts.back();
    }
    counts.push_back(rest);
    return counts;
}

void LabBoxRules::EarnLabBox(LabBoxModel& box) {
    // Trimming comes before the copy, so box and paid start with the same parts.
    CheckThenModifyLabBox(box);
    // A listener may empty the slot that owns the box.
    const LabBoxModel paid = box;
    for (const LabSubBoxModel& part : paid.subBoxes) {
        EarnLabSubBox(part);
    }
    Send(MessageType::TutorialTask_Lab, {{"Type", ToInt(TutorialGuideType::Lab)}});
    Send(MessageType::Model_OpenLabBox, {{"Level", paid.level}});
}

void LabBoxRules::CheckThenModifyLabBox(LabBoxModel& box) const {
    std::vector<LabSubBoxModel> kept;
    std::vector<LabSubBoxModel> replacements;
    for (const LabSubBoxModel& part : box.subBoxes) {
        if (part.type != LabSubBoxType::Powerup) {
            kept.push_back(part);
            continue;
        }
        const LabPowerupConfig* config = AppContext::Instance().GetLabPowerupConfigByID(part.powerupConfigId);
        if (!config) {
            continue;
        }
        const auto powerup = User().GetPowerupModelForConfigId(part.powerupConfigId);
        // Each part is measured against the player's present items alone, which is enough because
        // a box holds one part per power-up.
        const int surplus = powerup ? SurplusItems(*powerup, part.powerupQuantity) : 0;
        if (surplus == 0) {
            kept.push_back(part);
            continue;
        }
        // With 10 items of a RARE power-up and a surplus of 4, 6 items stay and 4 become 20 Ruby.
        // If all 10 are surplus, only currency remains.
        if (part.powerupQuantity > surplus) {
            replacements.push_back(
                LabSubBoxModel::OfPowerup(part.powerupConfigId, part.powerupQuantity - surplus));
        }
        const CurrencyPriceModel price = GetConvertedCurrencyPriceForPowerup(config->level, surplus);
        for (CurrencyType currency : price.enabledCurrencyTypes()) {
            replacements.push_back(LabSubBoxModel::OfCurrency(currency, price[currency]));
        }
    }
    // Replacements go to the end, so a trimmed part loses its place in the box.
    kept.insert(kept.end(), replacements.begin(), replacements.end());
    box.subBoxes = std::move(kept);
}

CurrencyPriceModel LabBoxRules::GetConvertedCurrencyPriceForPowerup(int rarity, int items) {
    switch (rarity) {
    case LabPowerupConfig::COMMON:
        return {CurrencyType::Ruby, items};
    case LabPowerupConfig::RARE:
        return {CurrencyType::Ruby, 5 * items};
    case LabPowerupConfig::EPIC:
        return {CurrencyType::Purplegem, items};
    default:
        return {};
    }
}

void LabBoxRules::EarnLabSubBox(const LabSubBoxModel& part) {
    if (part.type == LabSubBoxType::Currentcy) {
        User().EarnCurrency(part.currencyType, part.currencyQuantity);
    }
    if (part.type != LabSubBoxType::Powerup) {
        return;
    }

    const auto powerup = User().GetPowerupModelForConfigId(part.powerupConfigId);
    if (!powerup) {
        return;
    }
    // Ownership is checked before the items are added, since they may be what makes the power-up
    // owned.
    if (!powerup->IsOwned()) {
        Model().ShowBadge_LabPowerupTab = true;
        Model().showNEWOnLabIcon = true;
        powerup->showNew = true;
    }
    User().MakePowerupEarnQuantity(powerup, part.powerupQuantity);
    Analytics::LogEvent("powerup_levelled", {{"powerup_level", std::to_string(powerup->powerupLevel)}});
}

} // namespace Tavrelo::Game

/*
 * Builds orders by looking up the type of a place, drawing plant kinds without repeats, and then
 * pricing the result. Plant orders switch to a fixed tutorial order while that tutorial is due.
 * The type decides which currency is paid, and the lab's bonuses raise energy and gems and scale
 * some waiting times. Price functions read the open form of a type, so a waiting order is priced
 * like the open order it will become. Nothing is stored here; the state comes from the player, the
 * configuration tables and the random sources.
 */
#include "tasks/rules/TaskOrderGenerator.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "framework/LocalizationService.h"
#include "framework/LogUtil.h"
#include "framework/StaticRandom.h"
#include "lab/rules/LabConfigDatabase.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "tasks/rules/TaskOrderConfigDatabase.h"

namespace Tavrelo::Game {

namespace {

// The upper limit of kinds in one order. Each kind is asked for once, so an order with fewer kinds
// available also asks for fewer plants.
constexpr int PLANTS_IN_ORDER = 3;
constexpr int WITHERED_PLANTS_IN_ORDER = 2;
constexpr const char* TUTORIAL_PLANT = "plant_greenbelt_05";

constexpr int baseHighPurpleGemOne = 20;
constexpr int baseHighPurpleGemTwo = 40;

// In per cent.
struct FlaskProbabilityConfig {
    // The chances are subtracted from one roll in this order, so each is a share of its own and
    // not a running total. A row may add up to less than 100, and the rest means no flask.
    float ProbabilityFlaskLevel1;
    float ProbabilityFlaskLevel2;
    float ProbabilityFlaskLevel3;
};

// These add up to 25, so a roll above 25 gives no flask at the second place. The row for later
// places adds up to 100.
constexpr FlaskProbabilityConfig FLASKS_AT_SECOND_PLACE{19, 5, 1};
constexpr FlaskProbabilityConfig FLASKS_AT_LATER_PLACES{76, 20, 4};

// Turns a bonus factor into a multiplier, so 0.25 becomes 1.25 and no bonus leaves 1. For a
// waiting time the factor must be negative to shorten it: 600 seconds with -0.2 become 480.
float LabMultiplier(LabPowerupEffectType effect) {
    return 1.0f + Player().GetPowerupEffectRewardFactorForType(effect);
}

// One plant of a kind that is not excluded; none when no kind is left.
std::optional<TaskPlantSubOrder> GetTaskPlantSubOrderForOrderLevel(TaskOrderType type,
                                                                   std::vector<std::string> kinds,
                                                                   const std::vector<std::string>& excluded) {
    // The list was taken by value, so filtering it here leaves the caller's list whole for the
    // next pick.
    std::erase_if(kinds,
                  [&excluded](const std::string& kind) { return std::ranges::count(excluded, kind) > 0; });
    if (kinds.empty()) {
        return std::nullopt;
    }
    // The upper bound of Next is exclusive, which keeps the index inside the list. The empty case
    // has to be ruled out first.
    const std::string& kind = kinds[StaticRandom::Next(0, static_cast<int>(kinds.size()))];
    return TaskPlantSubOrder{.OrderType = type, .PlantConfigId = kind, .PlantQuantity = 1};
}

std::optional<TaskPlantSubOrder>
GetTaskWitheredPlantSubOrderForOrderLevel(const std::vector<std::string>& excluded) {
    return GetTaskPlantSubOrderForOrderLevel(
        TaskOrderType::WitheredPlantOrder, Player().GetAllWitheredPlantConfigIdsWithUnlockWorld(), excluded);
}

// Up to `count` sub-orders of different kinds. `pick` is given the kinds that are taken.
std::vector<TaskPlantSubOrder> PickSubOrders(int count, const auto& pick) {
    std::vector<TaskPlantSubOrder> subOrders;
    std::vector<std::string> taken;
    for (int i = 0; i < count; ++i) {
        // A pick that finds nothing is skipped and not treated as an error. With only two kinds to
        // choose from, a count of 3 yields two sub-orders, and with none the result is empty.
        if (const std::optional<TaskPlantSubOrder> subOrder = pick(taken)) {
            taken.push_back(subOrder->PlantConfigId);
            subOrders.push_back(*subOrder);
        }
    }
    return subOrders;
}

// The order is built before it is priced because the price functions read its type and place. Each
// returns 0 for types it does not cover, so a plant order carries either energy or gems and a
// withered order carries rubies.
std::shared_ptr<TaskOrderModel> PricedOrder(TaskOrderType type, int place,
                                            std::vector<TaskPlantSubOrder> subOrders) {
    auto order = std::make_shared<TaskOrderModel>(type, place, std::move(subOrders));
    order->Price = CurrencyPriceModel(TaskOrderGenerator::GetEnergyPriceForOrder(*order),
                                      TaskOrderGenerator::GetRubyPriceForOrder(*order),
                                      TaskOrderGenerator::GetPurplegemPriceForOrder(*order));
    return order;
}

// Kept apart from the pricing so that the tutorial order, which goes through PricedOrder alone,
// never gets a flask.
std::shared_ptr<TaskOrderModel> WithChanceOfFlask(std::shared_ptr<TaskOrderModel> order) {
    if (auto flask = TaskOrderGenerator::GetLabIngrediantPriceForOrder(order->TaskOrderLevel)) {
        order->IngrediantModels.push_back(std::move(flask));
    }
    return order;
}

const TaskOrderConfig* FindOrderPlace(int place) {
    const TaskOrderConfig* config =
        AppContext::Instance().GetTaskOrderConfigDatabase().GetConfigOfPlace(place);
    if (!config) {
        LogUtil::Log(SectionFlags::Data, "GenerateTaskOrder Failed, orderLevel out of range");
    }
    return config;
}

// Returning nullptr_t lets the callers pass the result straight on as an empty order pointer after
// logging.
std::nullptr_t UnsupportedOrderPlace() {
    LogUtil::Log(SectionFlags::Data, "GenerateTaskOrder Failed, unsupport order type");
    return nullptr;
}

} // namespace

std::shared_ptr<TaskOrderModel> TaskOrderGenerator::GenerateTaskOrder(int place) {
    const TaskOrderConfig* config = FindOrderPlace(place);
    if (!config) {
        return nullptr;
    }
    switch (config->type) {
    case TaskOrderConfig::NormalOrderDefines:
        return GenerateTaskPlantOrder(TaskOrderType::Normal, place);
    case TaskOrderConfig::HighOrderDefines:
        return GenerateTaskPlantOrder(TaskOrderType::High_Normal, place);
    case TaskOrderConfig::AdvertiseOrderDefines:
        return GenerateTaskPlantOrder(TaskOrderType::Advertise_Normal, place);
    case TaskOrderConfig::WitheredPlantOrderDefines:
        return GenerateWitheredPlantOrder(place);
    default:
        return UnsupportedOrderPlace();
    }
}

std::shared_ptr<TaskOrderModel> TaskOrderGenerator::GenerateWaitingTaskOrder(int place) {
    const TaskOrderConfig* config = FindOrderPlace(place);
    if (!config) {
        return nullptr;
    }

    std::shared_ptr<TaskOrderModel> order;
    // Works on a copy of the configured time, so the lab's multiplier changes this order alone and
    // not the table.
    auto wait = static_cast<float>(config->waitingTime);
    switch (config->type) {
    case TaskOrderConfig::NormalOrderDefines:
        order = GenerateTaskPlantOrder(TaskOrderType::Normal_Waiting, place);
        wait *= LabMultiplier(LabPowerupEffectType::ReduceWaitingTimeForNormalOrder);
        break;
    case TaskOrderConfig::HighOrderDefines:
        order = GenerateTaskPlantOrder(TaskOrderType::Hight_Waiting, place);
        wait *= LabMultiplier(LabPowerupEffectType::ReduceWaitingTimeForAdvanceOrder);
        break;
    case TaskOrderConfig::AdvertiseOrderDefines:
        order = GenerateTaskPlantOrder(TaskOrderType::Advertise_Waiting, place);
        // Advertise waits, like withered ones, keep the configured time; only the normal and high
        // cases apply a lab multiplier.
        break;
    case TaskOrderConfig::WitheredPlantOrderDefines:
        order = GenerateWitheredPlantOrder(place);
        // The withered generator takes no type and makes an open order, so the waiting type is set
        // afterwards. The price is unaffected, because rubies depend on the open form of the type.
        order->OrderType = TaskOrderType::WitheredPlantOrder_Waiting;
        break;
    default:
        return UnsupportedOrderPlace();
    }
    order->WaitingNeedSeconds = wait;
    // The controller measures elapsed time from this moment. The checkpoint must be set before the
    // order joins the waiting list, or the first tick would measure from an unrelated time.
    order->CheckPointTime = AppContext::Instance().UtcNow();
    return order;
}

// As long as orders are unlocked and the tutorial is unfinished, every plant order asks for the
// tutorial plant, whichever place it is for. Withered orders do not pass through here.
std::shared_ptr<TaskOrderModel> TaskOrderGenerator::GenerateTaskPlantOrder(TaskOrderType type, int place) {
    const bool isTutorialDue = Player().CheckUnlockTaskOrder() &&
                               !Player().GetUserModel().HasTutorialFinished(TutorialPageMode::TaskOrder);
    return isTutorialDue ? GenerateNormalTutorialOrder(type, place)
                         : GenerateNormalTaskPlantOrder(type, place);
}

std::shared_ptr<TaskOrderModel> TaskOrderGenerator::GenerateNormalTaskPlantOrder(TaskOrderType type,
                                                                                 int place) {
    std::vector<std::string> kinds = Player().GetAllPossessedPlantConfigIds();
    // Withered kinds have orders of their own, so they are taken out before the draw.
    std::erase_if(kinds, [](const std::string& kind) {
        return AppContext::Instance().GetPlantConfigDatabase().IsWitheredPlant(kind);
    });
    const auto pick = [type, &kinds](const std::vector<std::string>& taken) {
        return GetTaskPlantSubOrderForOrderLevel(type, kinds, taken);
    };
    return WithChanceOfFlask(PricedOrder(type, place, PickSubOrders(PLANTS_IN_ORDER, pick)));
}

std::shared_ptr<TaskOrderModel> TaskOrderGenerator::GenerateNormalTutorialOrder(TaskOrderType type,
                                                                                int place) {
    return PricedOrder(type, place,
                       {{.OrderType = type, .PlantConfigId = TUTORIAL_PLANT, .PlantQuantity = 1}});
}

std::shared_ptr<TaskOrderModel> TaskOrderGenerator::GenerateWitheredPlantOrder(int place) {
    return WithChanceOfFlask(
        PricedOrder(TaskOrderType::WitheredPlantOrder, place,
                    PickSubOrders(WITHERED_PLANTS_IN_ORDER, GetTaskWitheredPlantSubOrderForOrderLevel)));
}

bool TaskOrderGenerator::PaysEnergy(const TaskOrderModel& order) {
    const TaskOrderType type = OpenTypeOf(order.OrderType);
    return type == TaskOrderType::Normal || type == TaskOrderType::Advertise_Normal;
}

// Looks at the open form of the type, so the controller can also update the reward of a high order
// that is still waiting.
bool TaskOrderGenerator::PaysPurpleGems(const TaskOrderModel& order) {
    return OpenTypeOf(order.OrderType) == TaskOrderType::High_Normal;
}

int TaskOrderGenerator::GetEnergyPriceForOrder(const TaskOrderModel& order) {
    return PaysEnergy(order) ? GetEnergyPriceCount(order) : 0;
}

// The added 1 is applied after the multiplier and before rounding up. A base of 2000 with a
// multiplier of 1.25 gives 2501.
int TaskOrderGenerator::GetEnergyPriceCount(const TaskOrderModel& order) {
    const float multiplier = LabMultiplier(LabPowerupEffectType::IncreaseEnergyBonusForOrders);
    return CeilToInt(GetEnergyBasePriceCount(order) * multiplier + 1.0f);
}

float TaskOrderGenerator::GetEnergyBasePriceCount(const TaskOrderModel& order) {
    const auto kinds = static_cast<float>(Player().GetAllPossessedPlantsCount(true));
    // The reward jumps at 20 kinds: 19 kinds still give 2000, while 20 give 2.5 * 20^2.2 + 6000,
    // about 7821. From there it grows faster than the number of kinds.
    const float base = kinds < 20.0f ? 2000.0f : 2.5f * std::pow(kinds, 2.2f) + 6000.0f;
    // The 2 is left for advertise orders. Normal orders get 1 at the first place and 3 elsewhere,
    // so with fewer than 20 kinds the first place yields about 2000 to 2400 and the other normal
    // places about 6000 to 7200, before the lab's bonus.
    float worthOfPlace = 2.0f;
    if (OpenTypeOf(order.OrderType) == TaskOrderType::Normal) {
        worthOfPlace = order.TaskOrderLevel == 1 ? 1.0f : 3.0f;
    }
    return base * worthOfPlace * Random::Shared().Range(1.0f, 1.2f);
}

// A flat amount per order; neither the number of plants nor a lab bonus changes it.
int TaskOrderGenerator::GetRubyPriceForOrder(const TaskOrderModel& order) {
    return OpenTypeOf(order.OrderType) == TaskOrderType::WitheredPlantOrder ? GetRubyPriceCount() : 0;
}

int TaskOrderGenerator::GetRubyPriceCount() {
    return APIManager::IsChinaModify() ? 7 : 5;
}

int TaskOrderGenerator::GetPurplegemPriceForOrder(const TaskOrderModel& order) {
    return PaysPurpleGems(order) ? GetPurpleGemPriceCount(order) : 0;
}

// No random part goes in, so the same place and lab bonus give the same price each time. The
// controller depends on this when it reprices orders after a level-up. With a multiplier of 1.25,
// place 3 gives 25 and any other place 50.
int TaskOrderGenerator::GetPurpleGemPriceCount(const TaskOrderModel& order) {
    const auto base = static_cast<float>(GetPurpleGemPriceBaseNum(order));
    return CeilToInt(LabMultiplier(LabPowerupEffectType::IncreaseGemBonusForOrders) * base);
}

std::shared_ptr<LabIngrediantModel> TaskOrderGenerator::GetLabIngrediantPriceForOrder(int place) {
    // The first place never gives a flask, and no place does before the lab is unlocked. No roll
    // is used up in either case.
    if (place == 1 || !Player().CheckUnlockLab()) {
        return nullptr;
    }

    const FlaskProbabilityConfig& row = place == 2 ? FLASKS_AT_SECOND_PLACE : FLASKS_AT_LATER_PLACES;
    const std::array chances{row.ProbabilityFlaskLevel1, row.ProbabilityFlaskLevel2,
                             row.ProbabilityFlaskLevel3};
    double roll = StaticRandom::Next(1.0, 101.0);
    for (int level = 1; level <= std::ssize(chances); ++level) {
        // One roll is worn down level by level, and the first level that brings it to 0 or below
        // wins. At the second place a roll of 21 leaves 2 after level 1 and -3 after level 2, so
        // level 2 is chosen. A roll of 30 still has 5 left after level 3 and gives none.
        roll -= chances[level - 1];
        if (roll > 0) {
            continue;
        }
        const auto flask = AppContext::Instance().labConfigDatabase().GetLabIngrediantConfigByLevel(level);
        // A level without a configuration yields no flask, and the loop does not go on to try
        // another level.
        return flask ? std::make_shared<LabIngrediantModel>(flask->configId) : nullptr;
    }
    return nullptr;
}

// Works back from the stored price, since a fresh calculation would draw a new random share. It
// divides by the present bonus, so a price of 3000 with a factor of 0.5 splits into 2000 here and
// 1000 for the lab. A factor of 0 or less counts the whole price as base.
CustomDouble TaskOrderGenerator::GetEnergyForBaseNum(const TaskOrderModel& order) {
    const double factor =
        Player().GetPowerupEffectRewardFactorForType(LabPowerupEffectType::IncreaseEnergyBonusForOrders);
    const CustomDouble energy = order.Price[CurrencyType::Energy];
    return factor > 0 ? CustomDouble(energy / (1.0 + factor)) : energy;
}

// Taken as the remainder, so the two displayed parts add up to the stored price.
CustomDouble TaskOrderGenerator::GetEnergyForLabFactor(const TaskOrderModel& order) {
    return order.Price[CurrencyType::Energy] - GetEnergyForBaseNum(order);
}

int TaskOrderGenerator::GetPurpleGemPriceBaseNum(const TaskOrderModel& order) {
    return order.TaskOrderLevel == 3 ? baseHighPurpleGemOne : baseHighPurpleGemTwo;
}

// Calculated from the place and the present bonus, without reading the stored price. At place 3
// with a factor of 0.25 it is 25 - 20 = 5.
int TaskOrderGenerator::GetPurpleGemForLabFactor(const TaskOrderModel& order) {
    return GetPurpleGemPriceCount(order) - GetPurpleGemPriceBaseNum(order);
}

std::string TaskOrderGenerator::GetRandomTaskTitle() {
    constexpr int TITLES = 11;
    // Each call draws again, so a caller that wants a lasting title must keep the result. The
    // number runs from 1 to 11 and is padded to two digits, as in order_form_03.name.
    return Tr(fmt::format("order_form_{:02}.name", StaticRandom::Next(1, TITLES + 1)));
}

} // namespace Tavrelo::Game

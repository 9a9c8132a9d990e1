/*
 * Runs a player's game without a window by moving the virtual clock and stepping the frame loop by
 * hand. SetUp and both reloads end in LogIn, which makes a record the current player, saves it and
 * starts its timers. PassTime then lets those timers tick, while the remaining helpers change the
 * player's holdings or answer the pages that rules have opened. Helpers throw when a test asks for
 * something that does not exist.
 */
#include "support/PlayerTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "framework/TimerManager.h"
#include "framework/UIManager.h"
#include "state/storage/DBController.h"
#include "ui/alerts/AlertPage.h"
#include "ui/alerts/TinyTipsPage.h"

#include <stdexcept>

namespace Tavrelo::Game {
namespace {

// Short enough for the boosted tick, and exact in binary, so that timers fire on the second.
constexpr double SECONDS_EACH_FRAME = 1.0 / 32;
// Enough for the slowest of the game's periodic processes to run, and for its routine to finish.
constexpr double SECONDS_ALWAYS_PLAYED = 12;

void AdvanceClock(double seconds) {
    Clock::Advance(TimeSpan(std::llround(seconds * TimeSpan::TICKS_PER_SECOND)));
}

// Adding the plant is part of the condition: a negative position means that the world had no room
// for it.
PlantPtr Place(PlantPtr plant) {
    const auto world = Player().GetWorldModelForId(plant->GetPlantConfig()->WorldId);
    if (!world || Player().AddPlantModelIntoWorldToSortedPosition(plant, *world) < 0) {
        throw std::logic_error("The player has no free position for " + plant->ConfigId);
    }
    return plant;
}

} // namespace

void PlayerTest::SetUp() {
    Log::SetPrintLevel(Log::Level::Error);
    LogIn(std::make_shared<UserModel>(USER_ID, "TESTUSER"));
}

// Pages of the previous player are cleared before the context changes. Saving at once means that
// even a crash straight after the login finds a record to load.
void PlayerTest::LogIn(std::shared_ptr<UserModel> record) {
    UIManager::Instance().ClearAllUIs();
    AppContext::Instance().InitUserContext(std::move(record));
    User().SaveUserModel_DB_All();
    User().CheckTimers();
}

void PlayerTest::Reload(double secondsAway) {
    User().SaveUserModel_DB_All();
    CrashAndReload(secondsAway);
}

// The id is copied first, because the context that holds it is dropped. Listeners go before the
// context, so that the frame run in between calls none of them for a player who is gone. The time
// away moves only the clock, without a frame.
void PlayerTest::CrashAndReload(double secondsAway) {
    const std::string userId = User().UserId();
    AppContext::Instance().GetTimerManager().RemoveAllListeners();
    AppContext::Instance().DropUserContext();
    DBController::DisposeUserConnection();
    RunFrames();
    AdvanceClock(secondsAway);
    auto record = UserContext::LoadUserModelFromCache_DB(userId);
    if (!record) {
        throw std::runtime_error("The database holds no player " + userId);
    }
    LogIn(std::move(record));
}

// PassTime(60) without a boost takes one frame of 48 seconds, then 384 frames of 1/32 second for
// the last 12. With a boost throughout, it takes 1920 short frames. The boost is checked anew
// before each frame, as it may start or end on the way.
void PlayerTest::PassTime(double seconds) {
    while (seconds > 0) {
        const bool isBoosted = HasPlayer() && User().IsRunningBoostTimer();
        const double skippable = isBoosted ? 0 : seconds - SECONDS_ALWAYS_PLAYED;
        const double frame = std::max(skippable, std::min(seconds, SECONDS_EACH_FRAME));
        AdvanceClock(frame);
        FrameLoop::Step(static_cast<float>(frame));
        seconds -= frame;
    }
}

void PlayerTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        FrameLoop::Step();
    }
}

double PlayerTest::Possessed(CurrencyType type) {
    return User().GetPossessedCurrency(type);
}

// Raises or lowers what was earned and leaves what was spent alone: with 30 spent, an amount of
// 100 sets Earned to 130.
void PlayerTest::SetPossessed(CurrencyType type, double amount) {
    CurrencyQuantity& quantity = Model().currencyProperty()[type];
    quantity.Earned = quantity.Spent + amount;
}

const PlantConfig& PlayerTest::Kind(int order, int worldLevel) {
    const PlantConfig* kind =
        AppContext::Instance().GetPlantConfigByPlantOrderAndWorldOrder(order, worldLevel);
    if (!kind) {
        throw std::invalid_argument(fmt::format("World {} has no kind {}", worldLevel, order));
    }
    return *kind;
}

PlantPtr PlayerTest::Plant(int order, int worldLevel) {
    return Place(std::make_shared<PlantModel>(Kind(order, worldLevel).ConfigId));
}

// Stage and check point are set before the plant is placed, so the world receives it already
// grown.
PlantPtr PlayerTest::PlantGrown(int order, int worldLevel) {
    auto plant = std::make_shared<PlantModel>(Kind(order, worldLevel).ConfigId);
    plant->GrowthStage = PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP;
    plant->GenerateCurrencyCheckPointTime = AppContext::UtcNow();
    return Place(std::move(plant));
}

bool PlayerTest::IsOpen(UIType type) {
    return UIManager::Instance().HasOpenUI(type);
}

Params PlayerTest::ParamsOf(UIType type) {
    const UIInfoData* request = UIManager::Instance().LastRequest(type);
    // A recorded request is not enough; the page must also be open now.
    if (!request || !IsOpen(type)) {
        throw std::logic_error(fmt::format("{} is not open", type));
    }
    return request->UIParams;
}

void PlayerTest::Close(UIType type) {
    if (type == UIType::AlertCanvas) {
        AlertPage::OnCloseClicked();
    } else {
        UIManager::Instance().CloseUI(type);
    }
}

// The action is fetched before the page may close, since ParamsOf throws for a closed page.
void PlayerTest::Press(UIType type, const std::string& actionKey) {
    const auto action = ParamsOf(type).Get<Action>(actionKey);
    if (!action) {
        throw std::logic_error(fmt::format("{} has no action \"{}\"", type, actionKey));
    }
    // The one page whose buttons close it before they act.
    if (type == UIType::BuyMissingResourcesAlertCanvas) {
        Close(type);
    }
    action();
}

const std::vector<std::string>& PlayerTest::Toasts() {
    return TinyTipsPage::RecordedTips();
}

} // namespace Tavrelo::Game

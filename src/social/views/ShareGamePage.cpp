/*
 * Shows a card with a plant, the date and the day's steps, then shares a picture of its content
 * area. SetUIParams fills in the plant and the date, asks for the steps and starts a one-second
 * delay before the picture. The steps come separately in a message, so the picture holds them if
 * they arrive within that delay. The share button's message unloads the card's sheet and closes
 * the page.
 */
#include "social/views/ShareGamePage.h"

#include "app/rules/AppContext.h"
#include "energy/rules/EnergyModel.h"
#include "engine/scene/Registry.h"
#include "engine/text/DateText.h"
#include "engine/ui/Screen.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "home/views/cell/PlantCellSlotView.h"
#include "social/rules/ShareGameController.h"
#include "social/views/visit/FriendPlantCellContentView.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {

namespace {

bool CanReadTodaysSteps(const EnergyModel& energy) {
    // While SyncOptionConverted is set, the earlier choice in LastOption is the one that counts.
    const EnergySyncOptions source = energy.SyncOptionConverted ? energy.LastOption : energy.CurrentOption;
    const auto state = energy.EnergySyncOptionsStateus.find(source);
    const bool wasRefused = state != energy.EnergySyncOptionsStateus.end() &&
                            state->second == EnergySyncOptionAuthState::AuthFailed;
    // Phone passes even if its state is AuthFailed, and None does not pass. Another source passes
    // unless it was refused; one with no recorded state counts as not refused.
    return source == EnergySyncOptions::Phone || (source != EnergySyncOptions::None && !wasRefused);
}

} // namespace

LUMFERN_COMPONENT(ShareGamePage);

void ShareGamePage::OnCreate() {
    WhenClicked("root/bottle/bg_bottle", [this] { ClosePage(true); });
}

void ShareGamePage::OnEnable() {
    BasePage::OnEnable();
    Subscribe(MessageType::ShareGame_ClickShareButton, this, &ShareGamePage::OnShareGameButtonClicked);
    Subscribe(MessageType::Model_ReceiveCachedSteps, this, &ShareGamePage::OnGetStepCountToday);
}

void ShareGamePage::SetUIParams(const Params& params) {
    constexpr float SECONDS_ON_SHOW = 1;
    BasePage::SetUIParams(params);
    ShowPlant(params.Get<std::string>("PlantConfig"));

    // The player's own day is used for both the text and the steps: at 23:30 UTC on 4 May, a phone
    // two hours ahead shows 5 May.
    const DateTime today = AppContext::UtcNow().ToLocalTime();
    const std::string& language = LocalizationService::Instance().Language().Abbreviation;
    SetTextAt("root/content/dayText",
              MonthAndDayText(today, Localization::CultureUtil::GetSpecificCultureName(language)));
    // With no readable source nothing is requested, and the count text stays as it was.
    if (CanReadTodaysSteps(Player().GetUserModel().GetEnergyModel())) {
        Player().RequestCachedSpecialDaySteps(today.Date());
    }
    // Started last, so the plant and the date are already set when the picture is taken.
    CallAfter(SECONDS_ON_SHOW, [this] { OnShareTrigger(); });
}

void ShareGamePage::ShowPlant(const std::string& plantConfigId) {
    AppContext& app = AppContext::Instance();
    // The normal config comes first because its world is needed to decide on the variation. An
    // unknown id throws before anything on the card has changed.
    const PlantConfig* normal = app.GetPlantConfigForConfigId(plantConfigId);
    if (!normal) {
        throw std::invalid_argument("There is no plant to share: " + plantConfigId);
    }
    const auto ownWorld = Player().GetWorldModelForId(normal->WorldId);
    // In a world that the player does not have, the plant is shown as normal.
    const bool isSuper = ownWorld && Player().IsVariationChipsFullyCollected(*normal, *ownWorld);
    // Looked up again with the flag, so that the name, level and world below come from the form on
    // show.
    const PlantConfig& kind = *app.GetPlantConfigForConfigId(plantConfigId, isSuper);
    const WorldConfig* world = app.GetWorldConfigByID(kind.WorldId);
    SetTextAt("root/content/nameText", kind.Name());
    // The level is padded to two digits: level 3 loads bg_world_03_share.
    SetSpriteAt("root/content/imageWorld",
                Sprite::Load(fmt::format("ui_sharegame_sheets/bg_world_{:02}_share", world->Level)));

    auto& slot = Child<PlantCellSlotView>("root/content/imageWorld/plant");
    // Only a variation gets a base that depends on its level.
    slot.SetBaseStyle(isSuper ? PlantConfig::GetCellSlotBaseStyleByLevel(kind.Level)
                              : PlantCellSlotBaseStyle::Normal,
                      world);
    slot.SetChildrenActive(true);
    slot.Child<FriendPlantCellContentView>("FriendPlantCellContent").SetPlantConfig(kind, isSuper);
}

void ShareGamePage::OnGetStepCountToday(const Message& message) {
    SetTextAt("root/content/stepInfo/countText", std::to_string(message.Get<std::int64_t>("Steps")));
}

void ShareGamePage::OnShareGameButtonClicked() {
    AssetManager::UnloadAssetBundle("ui_sharegame_sheets");
    ClosePage(true);
}

void ShareGamePage::OnShareTrigger() {
    ShareGameController::ShareScreenshot(Screen::RectOf(Child("root/content")));
}

} // namespace Tavrelo::Game

/*
 * Switches the foot of a friend's page between three blocks: the offer to send an explorer, the
 * countdown while the resident is away, and the seed bag ready to open. Show stores the friend,
 * and UpdateUIExploreElement then works out the block afresh from the friend's resident, the clock
 * and the player's own explorers. Server answers, a finished exploration, the timer and the bag
 * button all lead back to that one method, so no separate state has to be kept in step. World,
 * FindExplorer and the refresh need a friend with a current world.
 */
#include "social/views/visit/VisitExplorerPanel.h"

#include "app/rules/AppContext.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"
#include "social/rules/ExplorerActions.h"
#include "social/rules/SocialDialogs.h"
#include "social/views/SocialLook.h"
#include "state/rules/Player.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(VisitExplorerPanel);

void VisitExplorerPanel::OnCreate() {
    // The friend is read at the click, not at creation, when Show has not yet supplied one.
    WhenClicked("exploreInfo/ButtonExplore", [this] { ExplorerActions::SendExplorer(m_host); });
    WhenClicked("exploreResultInfo/ButtonOpen", &VisitExplorerPanel::OnClickGetSeedBagButton);
}

void VisitExplorerPanel::OnEnable() {
    Subscribe(MessageType::Model_Social_Explore_ResidentSuccessed, this, [this] {
        SocialDialogs::EndWaiting();
        UpdateUIExploreElement();
    });
    Subscribe(MessageType::Model_Social_Explore_ResidentFailed, this, [this](const Message& failure) {
        SocialDialogs::EndWaiting();
        UpdateUIExploreElement();
        SocialDialogs::ShowFailure(failure);
    });
    // An explorer back from this friend's world of the moment brings its seed bag into view.
    Subscribe(MessageType::View_Social_Explore_ResearchComplete, this, [this](const Message& done) {
        const auto explorer = done.Get<ExplorerPtr>("SeedPack");
        // The message may concern another friend, or arrive before Show has set one. FindExplorer
        // comes last because it reads the friend, and it limits the refresh to the world on show.
        if (m_host && explorer && explorer->friendUserID == m_host->userID && FindExplorer()) {
            UpdateUIExploreElement();
        }
    });
    AppContext::Instance().GetTimerManager().AddListener({this, &VisitExplorerPanel::OnTimedEvent},
                                                         TimerManager::MinTriggerMilliSeconds);
}

void VisitExplorerPanel::OnDisable() {
    BaseBehaviour::OnDisable();
    // The object and method must be the pair given in OnEnable, since they identify the listener.
    AppContext::Instance().GetTimerManager().RemoveListener({this, &VisitExplorerPanel::OnTimedEvent});
}

void VisitExplorerPanel::Show(std::shared_ptr<FriendDetailModel> host) {
    m_host = std::move(host);
    UpdateUIExploreElement();
}

const WorldConfig& VisitExplorerPanel::World() const {
    return *m_host->CurrentWorld()->GetWorldConfig();
}

// An explorer is matched to the world on show by comparing its worldOrder with the world's Level;
// the first match wins.
ExplorerPtr VisitExplorerPanel::FindExplorer() const {
    const ExplorerList explorers = Player().GetFriendSocialSeedPackList(m_host->userID);
    const auto found = std::ranges::find(explorers, World().Level, &SocialSeedPackModel::worldOrder);
    return found != explorers.end() ? *found : nullptr;
}

void VisitExplorerPanel::UpdateUIExploreElement() {
    const auto resident = m_host->FindResident(World().Level);
    // A return time 90 seconds ahead gives 90, so the resident is away; zero or less means home.
    // Without a resident the 0 is never taken for a return, because isHome also asks for one.
    const double secondsAway = resident ? (resident->returnTime - AppContext::UtcNow()).TotalSeconds() : 0;
    const bool isHome = resident && secondsAway <= 0;
    const ExplorerPtr explorer = isHome ? FindExplorer() : nullptr;
    const auto& bags = AppContext::Instance().GetSeedBagIngrediantConfigDatabase();
    const auto* bag = explorer ? bags.GetSeedBagIngrediantConfigByID(explorer->ingrediantConfigId) : nullptr;

    // At most one block is active, and none if the world has no resident. A bag can only be found
    // when the resident is home, and an explorer whose bag config is not found falls back to the
    // offer.
    SetActiveAt("waitingExploreInfo", resident && !isHome);
    SetActiveAt("exploreResultInfo", bag != nullptr);
    SetActiveAt("exploreInfo", isHome && !bag);
    if (bag) {
        SetSpriteAt("exploreResultInfo/ImageSeedPack",
                    SocialLook::Picture(fmt::format("bg_seed_0{}", bag->level)));
    } else if (isHome) {
        UpdateVillagerInfoState(*resident);
    } else if (resident) {
        SetTextAt("waitingExploreInfo/textDesc",
                  Tr("social.visit.timeCounter", Util::ToCountDownFormatString(secondsAway)));
    }
}

void VisitExplorerPanel::UpdateVillagerInfoState(const FriendSeedPackModel& resident) {
    const WorldConfig& world = World();
    const bool isAwake = Player().IsFriendVillagerAwake(resident);
    auto& character = Child<ClipPlayer>("exploreInfo/monster");
    character.SetCharacter(
        AssetManager::LoadTemplate(world.WorldButtonAssetBundleName(), world.WorldButtonSkeletonAssetName()));
    character.Play("moving");
    character.SetColor(Color::FromRgb(isAwake ? 0xffffff : 0x808080));
    SetActiveAt("exploreInfo/sleepingState", !isAwake);

    const CurrencyPriceModel price = Player().GetSocialExplorePrice(world.Level, m_host->userID);
    const bool canGo = isAwake && Player().IsUnlockWorldSocialExplore(world.Id);
    // Only a price that stands between the player and the trip is marked. If the resident sleeps
    // or the world is not unlocked for exploring, the price stays white, even when the player
    // cannot pay it.
    const bool isShort = canGo && !Player().AffordSpendCurrency(price);
    SetSpriteAt("exploreInfo/ButtonExplore", SocialLook::OrangeButton(canGo));
    SetTextAt("exploreInfo/ButtonExplore/TextPrice", price[CurrencyType::Energy].ToString());
    SetColorAt("exploreInfo/ButtonExplore/TextPrice", Color::FromRgb(isShort ? 0xe17032 : 0xffffff));
}

void VisitExplorerPanel::OnTimedEvent() {
    // Only a visible countdown needs the tick. The refresh that finds the time up hides this
    // block, so later ticks do nothing until a resident is away again.
    if (Child("waitingExploreInfo").ActiveSelf()) {
        UpdateUIExploreElement();
    }
}

void VisitExplorerPanel::OnClickGetSeedBagButton() {
    // The explorer is looked up again at the click, as the list may have changed since the bag was
    // drawn. The refresh follows in either case, so a bag that is gone also leaves the view.
    if (const ExplorerPtr explorer = FindExplorer()) {
        Player().GetSocialVillagerExploreResult(explorer);
    }
    UpdateUIExploreElement();
}

} // namespace Tavrelo::Game

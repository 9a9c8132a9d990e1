/*
 * Fills the three kinds of player row, which share the code for avatar, name, figures and last
 * login. The player's own row packs the user model into a FriendData to use that code, a friend's
 * row reads its record, and a recommended player's row leaves out the rank. Taps go to the social
 * dialogs, to the resident page or to the player's explorers, and collecting a result asks the
 * list to reload.
 */
#include "social/views/friends/PlayerRows.h"

#include "app/rules/AppContext.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "social/rules/SocialDialogs.h"
#include "social/views/SocialAvatarUtil.h"
#include "social/views/SocialContentView.h"
#include "social/views/SocialLook.h"
#include "state/rules/Player.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SocialMyselfViewCell);
LUMFERN_COMPONENT(SocialFriendViewCell);
LUMFERN_COMPONENT(SocialRecommendFriendViewCell);

void SocialPlayerRow::ShowPlayer(const FriendData& player) {
    Child<SocialAvatarUtil>("left/avatar").OnLoad(player.userProfileImage);
    SetTextAt("left/avatar/level/TextNum", std::to_string(player.userLevel));
    SetTextAt("left/TextName", SocialLook::PlayerName(player.userName));
    // Shows one more than the stored count, so 0 reads as 1; the LL makes the sum a long long,
    // which keeps a very large int from overflowing.
    SetTextAt("right/WorldInfo/TextNum", std::to_string(player.unlockedWorldsCount + 1LL));
    SetTextAt("right/PlantInfo/TextNum", std::to_string(player.discoveredPlantsCount));
    SetTextAt("right/VariantInfo/TextNum", std::to_string(player.variationCollectCount));
    ShowLastLogin(player.lastLoginDate);
}

// A default DateTime stands for an unknown login: both texts are hidden and the avatar moves from
// 60 to 0. The text is still set in that case, but nobody sees it.
void SocialPlayerRow::ShowLastLogin(DateTime lastLogin) {
    const bool isKnown = lastLogin != DateTime();
    SetActiveAt("left/TextLastLogin", isKnown);
    SetActiveAt("left/TextLastLoginDesc", isKnown);
    Child("left/avatar").SetAnchoredY(isKnown ? 60 : 0);
    const double days = (AppContext::UtcNow() - lastLogin).TotalDays();
    // Up to one full day, or a date ahead of the clock, counts as current. Beyond that the
    // fraction is cut off, so 1.5 days shows 1 and 2.9 days shows 2.
    SetTextAt("left/TextLastLogin", days <= 1 ? Tr("social.friends.lastLogin.currentDays")
                                              : Tr("social.friends.lastLogin.days", static_cast<int>(days)));
}

void SocialPlayerRow::ShowRank(int rank) {
    constexpr std::array MEDAL_COLORS{0xe17032, 0xd08a40, 0x7bac50};
    constexpr int PLAIN_COLOR = 0xad643b;
    // Also guards the index below: only ranks 1 to 3 reach the array. Rank 2 takes the second
    // colour, 0xd08a40, and the picture icon_medal_02_social; rank 0 or 4 gets the plain colour
    // and its number.
    const bool hasMedal = rank >= 1 && rank <= std::ssize(MEDAL_COLORS);
    const Color color = Color::FromRgb(hasMedal ? MEDAL_COLORS[rank - 1] : PLAIN_COLOR);
    SetColorAt("left/background_1", color);
    SetColorAt("left/background_2", color);
    SetActiveAt("left/avatar/ImageKing", rank == 1);
    SetActiveAt("right/MedalImage", hasMedal);
    SetActiveAt("right/RangeIndex", !hasMedal);
    SetTextAt("right/RangeIndex/TextRange", std::to_string(rank));
    if (hasMedal) {
        SetSpriteAt("right/MedalImage", SocialLook::Picture(fmt::format("icon_medal_0{}_social", rank)));
    }
}

void SocialMyselfViewCell::UpdateContent() {
    Player().UpdateTemplateUserData();
    UserModel& user = Player().GetUserModel();
    // No last login is passed for the player's own row. Designated initializers must keep the
    // order in which FriendData declares its fields.
    ShowPlayer({.userLevel = user.UserLevel(),
                .userName = user.userName,
                .userProfileImage = user.userProfileImage,
                .discoveredPlantsCount = user.discoveredPlantsCount,
                .unlockedWorldsCount = user.unlockedWorldsCount,
                .variationCollectCount = user.VariationCollectCount});
    ShowRank(Player().GetUserRange());

    ShowRewardButton();
}

void SocialMyselfViewCell::ShowRewardButton() {
    // Kept as a function so that the notice counts again when tapped; the lock itself is decided
    // when the row is filled.
    const auto missingKinds = [] {
        return Player().GetSocialVillagerNeedRemindPlantCount("world_greenbelt");
    };
    long long visits = 0;
    for (const auto& resident : Player().GetUserModel().SocialSeedPackModelList()) {
        visits += resident->sendTimes;
    }
    // The lock goes before the visits. With 2 kinds missing and 5 visits the button is grey and
    // names the 2; with none missing and 5 visits it is green and opens the resident page; with
    // neither it is grey and says that there is no reward.
    const bool isLocked = missingKinds() > 0;
    SetSpriteAt("right/RewardButton", SocialLook::GreenButton(!isLocked && visits > 0));
    if (isLocked) {
        WhenClicked("right/RewardButton", [missingKinds] {
            SocialDialogs::ShowNotice("social.friends.residents.lockAlert", missingKinds());
        });
    } else if (visits > 0) {
        WhenClicked("right/RewardButton",
                    [] { UIManager::Instance().OpenUI(UIType::SocialAwakeResidentCanvas); });
    } else {
        WhenClicked("right/RewardButton", [] { SocialDialogs::ShowNotice("social.friends.noRewardAlert"); });
    }
}

void SocialFriendViewCell::UpdateContents(const FriendPtr& friendModel) {
    // A missing record leaves the row as it was, with only a line in the log.
    if (!friendModel) {
        Log::Info("social friend model is null");
        return;
    }
    // A copy, because the tap handlers below run long after the reference to the model is gone.
    const std::string id = friendModel->userID;
    ShowPlayer(friendModel->friendData);
    ShowRank(friendModel->rangeIndex);
    SetTextAt("right/TextResidentState", Tr("social.friends.info.residents", friendModel->freeResidentCount));
    // The built-in friend cannot be removed, so the button is hidden for it.
    SetActiveAt("left/ButtonDelete", !Player().IsSystemFriend(id));
    WhenClicked("left/ButtonDelete",
                [this, id] { SocialDialogs::OfferRemoval(id, SocialContentView::WaitingAreaOf(*this)); });
    WhenClicked("right/VisitButton", [id] { SocialDialogs::Visit(id, SocialTab::Friends); });
    ShowResults(id);
}

// The visit button and the reward share the row's right side and exclude each other: a friend can
// be visited from here only once no returned explorer is left to collect from.
void SocialFriendViewCell::ShowResults(const std::string& friendId) {
    const ExplorerList returned = Player().GetFinishSocialSeedPackList(friendId);
    SetActiveAt("right/VisitButton", returned.empty());
    SetActiveAt("right/RewardInfo", !returned.empty());
    if (returned.empty()) {
        return;
    }
    // The icon and the tap concern only this first explorer, while the count covers them all. With
    // three returned the row says +3, and one tap collects from one of them and asks for a reload.
    // The pointer is copied into the handler, which outlasts the list.
    const ExplorerPtr first = returned.front();
    const auto* bag =
        AppContext::Instance().GetSeedBagIngrediantConfigDatabase().GetSeedBagIngrediantConfigByID(
            first->ingrediantConfigId);
    // A bag that the config table does not know is drawn as level 1.
    const std::string icon =
        SeedBagIngrediantConfigDatabase::GetIconName(bag ? bag->level : 1, first->worldOrder);
    SetSpriteAt("right/RewardInfo/ImageRes", Sprite::Load("ui_seedbagicon_sheets/" + icon));
    SetTextAt("right/RewardInfo/TextCount", fmt::format("+{}", returned.size()));
    WhenClicked("right/RewardInfo/GetButton", [first] {
        Player().GetSocialVillagerExploreResult(first);
        Send(MessageType::View_Social_Friend_Reload);
    });
}

void SocialRecommendFriendViewCell::UpdateContents(const FriendPtr& stranger) {
    if (!stranger) {
        Log::Info("social friend model is null");
        return;
    }
    ShowPlayer(stranger->friendData);
    // Counted here from the player's resident data: a resident is free if it is awake and its
    // return time has come, the exact moment included. With none free the text is hidden.
    const auto freeResidents =
        std::ranges::count_if(stranger->friendData.seedPackInfoV2, [](const auto& resident) {
            return ResidentRules::IsFriendVillagerAwake(*resident) &&
                   resident->returnTime <= AppContext::UtcNow();
        });
    SetActiveAt("right/TextResidentState", freeResidents > 0);
    SetTextAt("right/TextResidentState",
              Tr("social.friends.info.residents", static_cast<int>(freeResidents)));
    // The id is copied into the handler, but the waiting area is looked up from this row only when
    // the button is tapped.
    WhenClicked("right/AddButton", [this, id = stranger->userID] {
        SocialDialogs::AddFriend(id, SocialContentView::WaitingAreaOf(*this));
    });
}

} // namespace Tavrelo::Game

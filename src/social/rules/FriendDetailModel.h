#pragma once

#include "social/rules/FriendSeedPackModel.h"
#include "store/rules/SkinsEnums.h"

#include <optional>

namespace Tavrelo::Game {

struct WorldModel;

// Another player's garden as a visit shows it.
struct FriendDetailModel {
    using WorldList = std::vector<std::shared_ptr<WorldModel>>;

    std::string userID;
    int userLevel = 0;
    std::string userName;
    std::string userProfileImage;
    int discoveredPlantsCount = 0;
    // Not counting the first world.
    int unlockedWorldsCount = 0;
    int variationCollectCount = 0;
    bool is_collectAllCurrencyButton_Possessed = false;
    bool is_collectPurplegemButton_Possessed = false;
    DateTime lastLoginDate;
    SkinsRef EquipedZavirovaVkin = SkinsRef::Zeveradu_01;
    SkinsRef EquipedAmethystTreeSkin = SkinsRef::AmethystTree_01;
    ResidentList seedPackInfoV2;

    static const FieldTable<FriendDetailModel>& Fields();

    // Never empty: a player who sent no worlds shows a bare first one.
    const WorldList& Worlds();
    void SetWorlds(WorldList worlds) { m_Worlds = std::move(worlds); }
    std::shared_ptr<WorldModel> FindWorldForId(const std::string& id);

    // The world on show: at first the last of several, or else the first world of the game.
    const std::string& CurrentWorldId();
    void SetCurrentWorldId(std::string id) { m_CurrentWorldId = std::move(id); }
    std::shared_ptr<WorldModel> CurrentWorld() { return FindWorldForId(CurrentWorldId()); }

    // Null when the friend has none for that world order.
    std::shared_ptr<FriendSeedPackModel> FindResident(int worldOrder) const;
    // The last world to which the player could send an explorer now, where a visit should open.
    std::optional<std::string> FindMaxLevelWorldWithVillager();

private:
    bool CanTakeExplorer(const WorldModel& world) const;

    WorldList m_Worlds;
    std::string m_CurrentWorldId;
};

} // namespace Tavrelo::Game

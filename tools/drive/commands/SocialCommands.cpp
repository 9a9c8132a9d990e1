/*
 * Fills the warehouse with what friends' unfinished orders ask for, one grown plant for each wish
 * that is not yet donated.
 */
#include "drive/Command.h"
#include "state/rules/Player.h"

namespace Tavrelo::Drive {
namespace {

void StockForFriends(Driver& driver, Arguments&) {
    driver.WaitForHome();
    for (const Game::FriendPtr& asker : Game::Player().GetValidSocialTaskOrderFriendModel()) {
        for (const Game::SocialSubOrderPtr& wish :
             asker->friendData.UnFinishedFriendOrderModels->AllSubOrders()) {
            const auto plant = std::make_shared<Game::PlantModel>(wish->PlantConfigId);
            plant->GrowthStage = Game::PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP;
            // The donated flag is tested first, so a donated wish stores nothing. What the
            // warehouse already holds is not looked at: a second run stores the plants again.
            if (!wish->MemberDonated && !Game::Player().AddPlantModelIntoWarehouse(plant)) {
                Fail("the storage has no room for {}", wish->PlantConfigId);
            }
        }
    }
}

const Command s_stockForFriends("stock-for-friends", "",
                                "stores the plants that friends' known orders ask for", &StockForFriends);

} // namespace
} // namespace Tavrelo::Drive

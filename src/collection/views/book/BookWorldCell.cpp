/*
 * Fills the card of one world from its config and from the player's own model of it, which is null
 * for a world not yet owned. The count of unwithered kinds drives both the progress bar and the
 * crown, while the posing plants are chosen through BookEntries. A click sends the world's id to
 * BookPage, which turns to its plants.
 */
#include "collection/views/book/BookWorldCell.h"

#include "app/rules/AppContext.h"
#include "collection/rules/BookEntries.h"
#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "state/views/PlantImageView.h"
#include "ui/widgets/ProgressBar.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(BookWorldCell);

void BookWorldCell::UpdateContents(const WorldConfig* world) {
    const WorldPtr owned = Player().GetWorldModelForId(world->Id);
    const int possessed = owned ? owned->GetUnwitheredKindCount() : 0;
    const int total = PlantConfigDatabase::NORMAL_PLANTS_CLEAN_NEED_EACH_WORLD;
    const std::string sheets = world->WorldSheetsAssetBundleName();
    SetSpriteAt("white_bg/world_bg",
                AssetManager::LoadSprite(sheets, world->BookWorldBackgroundImageName() + "_RGB"));
    SetSpriteAt("white_bg/world_icon", AssetManager::LoadSprite(sheets, world->IconImageName() + "_RGB"));
    SetActiveAt("white_bg/world_bg/locked", !owned);
    SetTextAt("white_bg/worldName", UpperCaseText(world->WorldName()));
    SetTextAt("white_bg/progress", fmt::format("{}/{}", possessed, total));
    // The cast comes before the division: 5 of 20 would give 0.25, where whole numbers would give
    // 0.
    Child<ProgressBar>("white_bg/progress").SetProgress(static_cast<float>(possessed) / total);
    // Levels 1, 4 and 7 turn by 1.5, levels 2, 3, 5 and 6 by -1.
    const float tilt = world->Level % 3 == 1 ? 1.5f : -1.0f;
    Child("white_bg").SetRotation(tilt);
    // A tilted bar would have jagged edges.
    Child("white_bg/progress").SetRotation(-tilt);
    ShowCrown(owned.get(), possessed >= total);
    ShowNewestPlants(*world);
    WhenClicked("", [world] { Send(MessageType::View_Book_WorldClicked, {{"WorldConfigId", world->Id}}); });
}

void BookWorldCell::ShowCrown(const WorldModel* owned, bool isComplete) {
    SetActiveAt("corwn", isComplete);
    // A world without a model counts 0 kinds, so with a total above zero it can't be complete, and
    // owned is set in here. Outside this branch it may be null.
    if (isComplete) {
        const auto superKinds = AppContext::Instance().GetAllPlantConfigsOfWorld(owned->ConfigId, true);
        const bool hasAllSuperPlants = owned->GetVariationPlantsCountOfThisWorld() >= std::ssize(superKinds);
        SetActiveAt("corwn/super", hasAllSuperPlants);
        SetActiveAt("corwn/normal", !hasAllSuperPlants);
    }
}

void BookWorldCell::ShowNewestPlants(const WorldConfig& world) {
    auto found = AppContext::Instance().GetAllPlantConfigsOfWorld(world.Id);
    std::erase_if(found, [](const PlantConfig* kind) {
        return kind->PlantType == PlantType::WitheredPlant || !BookEntries::IsFound(kind->ConfigId);
    });
    // Newest means the highest Order; the time at which a plant was found plays no part.
    std::ranges::sort(found, std::greater(), &PlantConfig::Order);
    // The last place is drawn in front, and goes to the newest.
    const std::vector<Node*> places = Child("white_bg/world_bg/plants").Children();
    // Ranks fill the places from the back. With three places and found plants of Order 7 and 4,
    // place 2 gets 7, place 1 gets 4 and place 0 is hidden.
    for (size_t rank = 0; rank < places.size(); ++rank) {
        Node& place = *places[places.size() - 1 - rank];
        place.SetActive(rank < found.size());
        if (rank < found.size()) {
            place.Require<PlantImageView>().Show(*found[rank], PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP);
        }
    }
}

} // namespace Tavrelo::Game

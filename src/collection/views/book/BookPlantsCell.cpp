/*
 * Fills one card for a kind of plant, either in the list of a world or at the head of the plant's
 * own page. BookEntries decides whether the kind is pictured, which governs name and picture
 * together; the player's collection decides whether it wears the super form. A click in the list
 * sends the kind to BookPage, which opens its page.
 */
#include "collection/views/book/BookPlantsCell.h"

#include "app/rules/AppContext.h"
#include "collection/rules/BookEntries.h"
#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/PlantConfig.h"
#include "state/rules/Player.h"
#include "state/views/PlantImageView.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(BookPlantsCell);

void BookPlantsCell::UpdateContents(const PlantConfig& kind, bool isHeader) {
    const WorldConfig& world = *AppContext::Instance().GetWorldConfigByID(kind.WorldId);
    const bool isPictured = BookEntries::IsPictured(kind.ConfigId);
    // False in the header, so rays and crown stay off there even for a collected super plant.
    const bool isSuper = !isHeader && Player().HasCollectedThisSuperPlant(kind.ConfigId);
    SetSpriteAt("white_bg/world_bg", AssetManager::LoadSprite(world.WorldSheetsAssetBundleName(),
                                                              world.BookWorldBackgroundImageName() + "_RGB"));
    SetTextAt("white_bg/plantName", isPictured ? UpperCaseText(kind.Name()) : Tr("common.unknown"));
    SetTextAt("white_bg/number", std::to_string(kind.Order));
    SetActiveAt("white_bg/world_bg/unknowImage", !isPictured);
    SetActiveAt("white_bg/world_bg/PlantImageView", isPictured);
    SetActiveAt("white_bg/world_bg/rays", isSuper);
    SetActiveAt("white_bg/crown", isSuper);
    if (isPictured) {
        const int grownStage =
            isSuper ? PlantModel::MAX_GROWTH_STAGE : PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP;
        Child<PlantImageView>("white_bg/world_bg/PlantImageView").Show(kind, isHeader ? 1 : grownStage);
    }
    if (!isHeader) {
        // The message carries a pointer of the type BookPage asks for, const PlantConfig*, so the
        // config has to outlive this click handler.
        WhenClicked("", [kind = &kind] {
            Send(MessageType::View_Book_PlantClicked, {{"PlantConfig", kind}});
        });
    }
}

} // namespace Tavrelo::Game

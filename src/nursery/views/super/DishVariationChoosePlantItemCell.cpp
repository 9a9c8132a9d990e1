/*
 * Draws one super plant in one of two states, discovered or unknown, and turns presses into
 * messages. UpdateContents looks up the player's copy of the plant and keeps it with the config in
 * m_kind and m_plant, which ShowProgress and both press handlers then read, so it has to run
 * before them. The cell changes no game state: it sends a request to plant or to show a hint.
 */
#include "nursery/views/super/DishVariationChoosePlantItemCell.h"

#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "state/views/PlantImageView.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(DishVariationChoosePlantItemCell);

void DishVariationChoosePlantItemCell::UpdateContents(const PlantConfig& kind) {
    UserContext& user = Player();
    const WorldPtr world = user.GetWorldModelForId(kind.WorldId);
    // Only the address is kept, so the config must outlive its showing in this cell.
    m_kind = &kind;
    m_plant = world->GetVariationPlant(kind.Order);
    const bool isDiscovered = m_plant != nullptr;
    const bool isPlanted = isDiscovered && user.HasPlantedThisVariationPlant(*m_plant);
    // A discovered plant can still be at collect level 0, with some chips but not yet plantable.
    // Level 1 with one empty slot gives true; level 1 with none gives false.
    const bool canPlant =
        isDiscovered && m_plant->variationCollectLevel > 0 && user.GetEmptySlotCountInWorld(*world) > 0;

    SetTextAt("content/Name", isDiscovered ? kind.Name() : Tr("dish.choose.unknown"));
    SetSpriteAt("content/Board/Ring", UserContext::GetVariationRingSprite(kind.Level));
    SetActiveAt("content/Board/Ring/new_badge", isDiscovered && m_plant->showNEW);
    SetActiveAt("content/Board/Ring/BottomTip", isDiscovered);
    SetActiveAt("content/Board/WhiteBoard/UnknownImage", !isDiscovered);
    SetActiveAt("content/Board/WhiteBoard/PlantImageView", isDiscovered);
    // A planted one keeps background 1 even when no slot is empty; 2 is for plants that are
    // neither planted nor plantable now.
    SetSpriteAt("content/PlantButton", UserContext::GetVariationPlantButtonBg(isPlanted || canPlant ? 1 : 2));
    SetActiveAt("content/PlantButton/Check", isPlanted);
    SetActiveAt("content/PlantButton/Text", !isPlanted);
    // ShowProgress dereferences m_plant, so it must not run for an unknown plant. Whatever the
    // skipped nodes showed before stays hidden, since their parents were switched off above.
    if (isDiscovered) {
        Child<PlantImageView>("content/Board/WhiteBoard/PlantImageView")
            .Show(kind, PlantModel::MAX_GROWTH_STAGE);
        ShowProgress();
    }
}

void DishVariationChoosePlantItemCell::OnCreate() {
    WhenClicked("content/PlantButton", &DishVariationChoosePlantItemCell::OnPlantButtonClicked);
    WhenClicked("content/Board", &DishVariationChoosePlantItemCell::ShowHintView);
}

void DishVariationChoosePlantItemCell::ShowProgress() {
    const std::string tip = "content/Board/Ring/BottomTip/";
    SetSpriteAt(tip + "Level", UserContext::GetLevelIcon(m_kind->Level));
    SetTextAt(tip + "Level/Text", std::to_string(m_plant->variationCollectLevel));

    const auto [fillerColor, trackColor] =
        UserContext::GetVariationPlantCollectChipsProgressColors(m_kind->Level);
    SetColorAt(tip + "ProgressBar", *Color::Parse(trackColor));
    SetColorAt(tip + "ProgressBar/filler", *Color::Parse(fillerColor));
    Image& filler = Child<Image>(tip + "ProgressBar/filler");
    // Returns before the chip count for a next level is asked for and divided by.
    if (m_plant->IsVariationChipsFullyCollected()) {
        filler.SetFillAmount(1);
        SetTextAt(tip + "ProgressBar/progressText", "MAX");
        return;
    }
    const int collected = m_plant->variationChipsCollectedCount;
    const int needed = PlantConfigDatabase::GetVariationPlantNeededChipsCount(
        m_kind->Order, m_plant->variationCollectLevel, m_kind->WorldLevel);
    // The cast keeps the fraction: 3 chips of 10 fill 0.3 of the bar and read "3/10", where
    // whole-number division would give 0.
    filler.SetFillAmount(static_cast<float>(collected) / needed);
    SetTextAt(tip + "ProgressBar/progressText", fmt::format("{}/{}", collected, needed));
}

void DishVariationChoosePlantItemCell::OnPlantButtonClicked() {
    // Tests the collect level alone, not canPlant, so a press is also sent on when no slot is
    // empty. Unknown and level 0 plants get the hint instead, as a press on the board does.
    if (m_plant && m_plant->variationCollectLevel > 0) {
        Send(MessageType::View_DishVariationChoose_AddButtonClicked, {{"Model", m_plant}});
    } else {
        ShowHintView();
    }
}

void DishVariationChoosePlantItemCell::ShowHintView() {
    Send(MessageType::View_DishVariationChoose_ShowUnknownPlant,
         {{"plantConfig", m_kind}, {"plantModel", m_plant}, {"position", GetNode().WorldRect().Center()}});
}

} // namespace Tavrelo::Game

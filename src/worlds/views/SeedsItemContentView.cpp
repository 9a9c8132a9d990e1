/*
 * Deals one card for each chip into a centred table, each popping up from nothing a frame after
 * the one before. The table is worked out once, from the number of chips and the size of the cells
 * node, so that size has to be settled before UpdateContents is called.
 */
#include "worlds/views/SeedsItemContentView.h"

#include "app/rules/AppContext.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "state/rules/PlantConfigDatabase.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/views/SeedsPackCell.h"

namespace Tavrelo::Game {
namespace {

constexpr Vec2 CHIP_CARD_ROOM{250, 336};
constexpr float LARGEST_CHIP_CARD_SCALE = 1.35f;
constexpr float CHIP_CARD_POP_SECONDS = 0.3f;

// Rows of cards, each centred, in the middle of an area.
class ChipCardTable {
public:
    // Tries each number of columns and keeps the one with the largest cards; on a tie the wider
    // table, tried first, stays. Five cards in 1000 by 700 fit at 0.8 in five columns, 1.0 in
    // four, about 1.04 in three and 0.69 in two, so three are taken. A count of zero leaves scale
    // 0.
    ChipCardTable(int count, Vec2 area) : m_count(count) {
        for (int columns = count; columns > 0; --columns) {
            const Vec2 fit = area / (CHIP_CARD_ROOM * Vec2(columns, RowsOf(columns)));
            if (const float scale = std::min({fit.x, fit.y, LARGEST_CHIP_CARD_SCALE}); scale > m_scale) {
                m_scale = scale;
                m_columns = columns;
            }
        }
    }

    float Scale() const { return m_scale; }

    // Counts from the middle of the area and centres a short last row by its own cards. Of five
    // cards in three columns, card 3 (from 0) opens a row of two, so its steps are -0.5 and -0.5.
    Vec2 PlaceOf(int card) const {
        const int row = card / m_columns;
        const int cardsInRow = std::min(m_columns, m_count - row * m_columns);
        const Vec2 steps(card % m_columns - (cardsInRow - 1) / 2.0f, (RowsOf(m_columns) - 1) / 2.0f - row);
        return steps * CHIP_CARD_ROOM * m_scale;
    }

private:
    int RowsOf(int columns) const { return (m_count + columns - 1) / columns; }

    int m_count;
    int m_columns = 1;
    float m_scale = 0;
};

} // namespace

LUMFERN_COMPONENT(SeedsItemContentView);

void SeedsItemContentView::UpdateContents(std::vector<SeedSubBagModel> plantSubBags,
                                          const std::string& worldId) {
    // An earlier deal has to end first, or it would go on adding its cards among the new ones.
    StopAllRoutines();
    Child("cells").DestroyChildren();
    if (const WorldConfig* world = AppContext::Instance().GetWorldConfigByID(worldId)) {
        StartRoutine(DealCards(std::move(plantSubBags), world->WorldShortName()));
    } else {
        Log::Error("No world id input.");
    }
}

Routine SeedsItemContentView::DealCards(std::vector<SeedSubBagModel> plantSubBags,
                                        std::string worldShortName) {
    int count = 0;
    for (const SeedSubBagModel& chips : plantSubBags) {
        count += chips.plantPatchQuantity;
    }
    Node& cells = Child("cells");
    const ChipCardTable table(count, cells.Size());
    for (const SeedSubBagModel& chips : plantSubBags) {
        const PlantConfig* plant =
            AppContext::Instance().GetPlantConfigDatabase().GetVariationPlantConfigByID(
                PlantConfigDatabase::GeneratePlantConfigId(worldShortName, chips.plantPatchOrderIndex));
        for (int chip = 0; plant && chip < chips.plantPatchQuantity; ++chip) {
            Node& card = Template::Load("prefab_villager/SeedsPackCell").Instantiate(&cells);
            card.Require<SeedsPackCell>().UpdateSeedsCell(*plant, chips);
            // The sibling index runs on across the kinds of chip, whereas chip starts again at 0
            // for each kind.
            card.SetAnchoredPosition(table.PlaceOf(card.SiblingIndex()));
            card.SetLocalScale(0.0f);
            ScaleTo(card, table.Scale(), CHIP_CARD_POP_SECONDS);
            co_await NextFrame();
        }
    }
}

} // namespace Tavrelo::Game

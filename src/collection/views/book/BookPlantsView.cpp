/*
 * Lists the kinds of one world by their Order and states the lab's growth and energy bonuses for
 * that world. OnCreate ties the list to m_kinds, SetWorld refills that vector and reloads, and
 * OnEnable reloads again and writes the bonuses. SetWorld must run before the view is enabled, as
 * OnEnable dereferences m_world.
 */
#include "collection/views/book/BookPlantsView.h"

#include "app/rules/AppContext.h"
#include "collection/rules/BookEntries.h"
#include "collection/views/book/BookPlantsCell.h"
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "state/rules/PlantConfig.h"
#include "worlds/rules/WorldConfig.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(BookPlantsView);

void BookPlantsView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<BookPlantsCell>(
        {.cell = "prefab_book/BookPlantsCell",
         .size = {300, 400},
         .insets = {.left = 70, .right = 70, .top = 10, .bottom = 55},
         .lineSpacing = 50},
        m_kinds, [](BookPlantsCell& cell, const PlantConfig* kind) { cell.UpdateContents(*kind, false); });
}

void BookPlantsView::SetWorld(const WorldConfig& world) {
    m_world = &world;
    m_kinds = AppContext::Instance().GetAllPlantConfigsOfWorld(world.Id);
    std::ranges::sort(m_kinds, {}, &PlantConfig::Order);
    m_list.Reload();
    m_list.View().ScrollToStart();
}

void BookPlantsView::OnEnable() {
    m_list.Reload();
    const BookEntries::LabBonus growth = BookEntries::GrowthBonusOf(m_world->Id);
    SetTextAt("effectsDesc/growing_time", Tr("book.reduce.name") + " " + growth.description);
    // A reduction comes as a negative percentage and is turned round for display: -15 gives 15 and
    // reads [-15%], while a value above zero is held at 0.
    SetTextAt("effectsDesc/growing_time_reduce_value", fmt::format("[-{}%]", std::max(-growth.percent, 0)));
    const BookEntries::LabBonus energy = BookEntries::EnergyBonusOf(m_world->Id);
    SetTextAt("effectsDesc/collect_energy", Tr("book.increase.name") + " " + energy.description);
    SetTextAt("effectsDesc/collect_energy_increase_value",
              fmt::format("[+{}%]", std::max(energy.percent, 0)));
}

} // namespace Tavrelo::Game

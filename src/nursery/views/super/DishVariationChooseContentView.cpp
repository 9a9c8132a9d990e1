/*
 * Fills the list with one world's super plants and acts on the messages that its cells send.
 * OnWorldChanged fetches the plants into m_kinds and OnUpdateContents reloads the list, so the
 * fetch has to come first, as in OnEnable. A pressed cell does not plant anything itself: its
 * message comes back here, and the handler plants and reloads. The worlds shown between OnEnable
 * and OnDisable are gathered so that their "new" marks can be cleared together at the end.
 */
#include "nursery/views/super/DishVariationChooseContentView.h"

#include "app/rules/AppContext.h"
#include "collection/views/VariationTipAlertView.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "nursery/rules/NurseryRules.h"
#include "nursery/views/super/DishVariationChoosePlantItemCell.h"
#include "state/rules/Player.h"
#include "tasks/views/TutorialGuidePage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(DishVariationChooseContentView);

void DishVariationChooseContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<DishVariationChoosePlantItemCell>(
        {.cell = "prefab_dish/DishVariationChoosePlantItemCell",
         .size = {296, 458},
         .insets = {.left = 5, .right = 5, .top = 20, .bottom = 20},
         .lineSpacing = 50,
         .itemSpacing = 10},
        m_kinds,
        [](DishVariationChoosePlantItemCell& cell, const PlantConfig* kind) { cell.UpdateContents(*kind); });
    WhenClicked("bottom_panel/boost_panel/BoostButton",
                [] { TutorialGuidePage::OpenTutorialGuidePage(TutorialGuideType::Villager); });
}

void DishVariationChooseContentView::OnEnable() {
    using View = DishVariationChooseContentView;
    DishWorldTab::OnEnable();
    UserModel& model = Player().GetUserModel();
    model.ShowBadge_SuperDishTab = false;
    model.showCHECKOnDishIcon = false;
    model.showNEWOnDishIcon = false;
    Subscribe(MessageType::View_DishVariationChoose_AddButtonClicked, this, &View::OnAddButtonClicked);
    Subscribe(MessageType::View_DishVariationChoose_ShowUnknownPlant, this,
              &View::OnShowUnknownButtonClicked);
    Subscribe(MessageType::View_DishVariationChoose_Forereload, this, &View::OnUpdateContents);
    Subscribe(MessageType::View_DishVariationChoose_HideTips, this, &View::OnHideTips);
    // Has to be emptied before OnWorldChanged, which puts the world now shown in as the first of
    // this visit.
    m_needClearNewsWorldIds.clear();
    OnWorldChanged();
    UpdateWorldButtons();
    OnUpdateContents();
}

void DishVariationChooseContentView::OnDisable() {
    DishWorldTab::OnDisable();
    // OnEnable lowered this badge, so finding it up again means that it was raised during the
    // visit; the marks of the worlds seen are then kept.
    if (HasPlayer() && !Player().GetUserModel().ShowBadge_SuperDishTab) {
        for (const std::string& worldId : m_needClearNewsWorldIds) {
            Player().ClearVariationPlantNewsInWorld(worldId);
        }
    }
}

void DishVariationChooseContentView::OnWorldChanged() {
    m_needClearNewsWorldIds.insert(ShownWorldId());
    m_kinds = AppContext::Instance().GetAllPlantConfigsOfWorld(ShownWorldId(), true);
    UpdateTopTip("#AEAEFF");
}

void DishVariationChooseContentView::OnUpdateContents() {
    Send(MessageType::View_Dish_UpdateVerastileBar, {{"Active", true}});
    UpdateTopTip("#AEAEFF");
    m_list.Reload();
}

void DishVariationChooseContentView::OnAddButtonClicked(const Message& message) {
    NurseryRules::PlantSuperPlant(message.Get<PlantPtr>("Model"));
    // Planting can change more than the pressed cell: if it took the last empty slot, the other
    // cells must redraw their buttons too.
    OnUpdateContents();
}

void DishVariationChooseContentView::OnShowUnknownButtonClicked(const Message& message) {
    // The plant model is null for a plant not yet discovered, while the config is dereferenced and
    // so must always be sent.
    Child<VariationTipAlertView>("VariationTipAlert")
        .ShowTipAlert(message.Get<Vec2>("position"), message.Get<PlantPtr>("plantModel"),
                      *message.Get<const PlantConfig*>("plantConfig"));
}

void DishVariationChooseContentView::OnHideTips() {
    Child<VariationTipAlertView>("VariationTipAlert").HideTipAlert();
}

} // namespace Tavrelo::Game

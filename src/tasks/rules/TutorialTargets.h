/*
 * Gives tutorial steps a shared table of controls: the scene object, the component class on it,
 * the method to call and the path to highlight. All of this is held as text, so the compiler
 * cannot notice when a view renames a node or a method, and the entry here must change with the
 * view. Many methods sit on a page or a cell and not on the button itself, so the highlight is
 * given as a path of its own. The values are constants and keep no state.
 */
#pragma once

#include "tasks/rules/TutorialStepConfig.h"

// The controls that tutorials point at. The views must keep these object, class and method names.
namespace Tavrelo::Game::TutorialTargets {

// The constants below fill these fields by position, and the first four share one type. Swapping
// two of them here would still compile but would put the names in the wrong roles. The pointers
// own nothing; the constants point them at string literals, which last as long as the program.
struct Target {
    const char* object;
    const char* component;
    const char* method;
    // This may lie outside the object: MERGED_PLANT acts on PlantCellSlot_02/PlantCellContent but
    // highlights its parent, PlantCellSlot_02.
    const char* highlight;
    // A target that gives no fifth value gets Button. The three that highlight a list's Content
    // node (the nursery plant, the desert icon and the free lab slot) each name a different
    // search.
    TutorialStepSortMethod search = TutorialStepSortMethod::Button;
};

// The home page.
constexpr Target NURSERY_BUTTON{"DishBarButton", "BottomBarButton", "TutorialOnclick",
                                "DishBarButton/circle"};
constexpr Target ORDERS_BUTTON{"TaskBarButton", "BottomBarButton", "TutorialOnclick", "TaskBarButton/circle"};
constexpr Target LAB_BUTTON{"LabBarButton", "BottomBarButton", "TutorialOnclick", "LabBarButton/circle"};
constexpr Target EXPLORE_BUTTON{"ExploreBarButton", "BottomBarButton", "TutorialOnclick",
                                "ExploreBarButton/circle"};
constexpr Target ENERGY_BUTTON{"EnergyBarButton", "TopBarButton", "OnClickedForTutorial",
                               "EnergyBarButton/circle"};
constexpr Target BOOST_BUTTON{"BoostTimerBarButton", "TopBarButton", "OnClickedForTutorial",
                              "BoostTimerBarButton/circleAnim"};
// The method belongs to the page on the canvas root, while the highlight is the arrow that the
// player sees.
constexpr Target NEXT_WORLD{"HomeCanvas(Clone)", "HomePage", "OnClickWorldRightButtonForTutorial",
                            "world_change_buttons/world_right"};
constexpr Target MERGED_PLANT{"PlantCellSlot_02/PlantCellContent", "PlantCellContentView", "OnClicked",
                              "PlantCellSlot_02"};
// The object and class are those of MERGED_PLANT; the method and highlight pick out the unlock
// button inside the same cell. If the slot changes, both constants must follow.
constexpr Target UNLOCK_MERGED_PLANT{"PlantCellSlot_02/PlantCellContent", "PlantCellContentView",
                                     "OnUnlockButtonClicked",
                                     "PlantCellSlot_02/PlantCellContent/ActionButtons/PlantUnlockButton",
                                     TutorialStepSortMethod::PlantCellButton};
constexpr Target COLLECT_ENERGY{"PlantCellSlot_03/PlantCellContent", "PlantCellContentView",
                                "OnCollectButtonClickedForTutorial", "PlantCellSlot_03/PlantCellContent"};

// Alerts.
constexpr Target ALERT_CONFIRM{"AlertCanvas(Clone)", "AlertPage", "CallActionForTutorial",
                               "ButtonBar/Single/ButtonBar_Single/CommonUpdateButton"};
// The highlight ends in the same button as that of ALERT_CONFIRM. The method tells the two apart,
// so a step must pick the one that fits the alert on screen.
constexpr Target ALERT_PAY{
    "AlertCanvas(Clone)", "AlertPage", "CurrencyButtonForTutorial",
    "AlertCanvas(Clone)/root/bg_alert/TitleDetailAlert/ButtonBar/Single/ButtonBar_Single/CommonUpdateButton"};
constexpr Target STEPS_ALERT_CLOSE{"StepsCollectionAlertCanvas(Clone)", "StepsCollectionAlertPage",
                                   "OnButtonClickedForTutorial",
                                   "StepsCollectionAlertCanvas(Clone)/root/bg_alert/button_panel/button"};

// The nursery. Each step that picks a plant supplies the plant's id as the object.
constexpr Target NURSERY_PLANT{"", "DishChoosePlantItemCell", "OnclickForTutorial",
                               "choose_content/CollectionView/Viewport/Content",
                               TutorialStepSortMethod::PlantButton};
constexpr Target NURSERY_PLANT_CHOSEN{"choose_content", "DishChooseContentView", "OnBoostButtonClicked",
                                      "BoostButton"};
// The page closers share their method and the bare highlight CloseUIButton; the canvas and page
// class tell them apart.
constexpr Target NURSERY_CLOSE{"DishCanvas(Clone)", "DishPage", "OnCloseButtonClicked", "CloseUIButton"};

// The energy page.
constexpr Target ENERGY_SECOND_TAB{"TabBarViewController", "EnergyTabsView", "ClickTabButtonForTutorial",
                                   "TabBarViewController/TabBar/item_2"};
constexpr Target ENERGY_FIRST_OFFER{"info_content/CollectionView/Viewport/Content/Cell_1",
                                    "EnergyProductionCellView", "ButtonClickedForTutorial",
                                    "info_content/CollectionView/Viewport/Content/Cell_1"};
constexpr Target ENERGY_CLOSE{"EnergyCanvas(Clone)", "EnergyPage", "OnCloseButtonClicked", "CloseUIButton"};

// The world page.
constexpr Target DESERT_ICON{"world_desert", "WorldIconCell", "OnIconButtonClicked",
                             "world_page/root/IconCollectionView/Viewport/Content",
                             TutorialStepSortMethod::WorldCellButton};

// Orders.
constexpr Target ORDERED_PLANT{"plant_greenbelt_05", "TaskOrderPlantItemView", "OnClickForTutorial",
                               "plant_greenbelt_05/content/TaskOrder_PlantElementView_Child/WhiteBoard"};
constexpr Target ORDER_ALERT_PLANT{"slot1", "TaskDishAlertSlotView", "OnClickForTutorial",
                                   "slot1/DishChoose_PlantElementView_Child/WhiteBoard"};
constexpr Target ORDER_ALERT_SUBMIT{"TaskDishAlertCanvas(Clone)", "TaskDishAlertCanvas", "OnSubmitClicked",
                                    "TaskDishAlertCanvas(Clone)/root/bg_alert/btn_submit"};
constexpr Target FIRST_ORDER_SUBMIT{
    "order_content/CollectionView/Viewport/Content/Cell_1", "TaskOrderCellView",
    "SendSubmitOrderMessageForTutorial",
    "order_content/CollectionView/Viewport/Content/Cell_1/content/right/submitButton"};
constexpr Target ORDERS_CLOSE{"TaskCanvas(Clone)", "TaskPage", "OnCloseButtonClicked", "CloseUIButton"};

// The lab.
constexpr Target LAB_SLOT_LIST{"slots_content/CollectionView", "CollectionView", "", ""};
constexpr Target LAB_FREE_SLOT{"Free", "LabSlotView", "OnActionButtonClickedForTutorial",
                               "slots_content/CollectionView/Viewport/Content",
                               TutorialStepSortMethod::LabSlotViewButton};
// The tab path matches ENERGY_SECOND_TAB, but the class and method differ, so the two cannot stand
// in for each other.
constexpr Target LAB_SECOND_TAB{"TabBarViewController", "TabBarViewController", "ClickTabForTutorial",
                                "TabBarViewController/TabBar/item_2"};

// Villagers.
constexpr Target VILLAGER_SEND{
    "villager_content/CollectionView/Viewport/Content/Cell_1", "VillagerInfoViewCell",
    "OnTutorialClickPriceButton",
    "villager_content/CollectionView/Viewport/Content/Cell_1/right/ButtonInfo/Action/ActionButton"};
// Shares its cell and class with VILLAGER_SEND. The cell has separate Action and Get buttons, and
// each constant must keep its method paired with its own button.
constexpr Target VILLAGER_COLLECT{
    "villager_content/CollectionView/Viewport/Content/Cell_1", "VillagerInfoViewCell",
    "OnTutorialClickGetButton",
    "villager_content/CollectionView/Viewport/Content/Cell_1/right/ButtonInfo/Get/GetButton"};
constexpr Target VILLAGE_NURSERY{"TabBarViewController/Contents/content_1/worldVillage_content",
                                 "WorldVillageContentView", "OnTutorialClickButtonDish",
                                 "TabBarViewController/Contents/content_1/worldVillage_content/ButtonDish"};

} // namespace Tavrelo::Game::TutorialTargets

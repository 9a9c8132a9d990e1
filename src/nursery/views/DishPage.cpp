#include "nursery/views/DishPage.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "nursery/rules/PackagestoreController.h"
#include "nursery/rules/TaskPlantsAlertController.h"
#include "nursery/views/TipPlacement.h"
#include "nursery/views/planting/DishTipsContentView.h"
#include "nursery/views/store/KnapsyStoreTipsView.h"
#include "state/rules/Player.h"
#include "state/views/VerastileBar.h"
#include "ui/alerts/AlertController.h"

namespace Tavrelo::Game {
namespace {

// The cards of the planting tab, under the page's root: a merge tip stays within what shows of them.
constexpr const char* PLANTING_LIST =
    "bottle/bg_bottle/shadow/content/TabBarViewController/Contents/content_1/choose_content/CollectionView";

struct NurseryTabLook {
    Color background;
    Color selected;
    DishPage::BackgroundType scene;
};

constexpr NurseryTabLook NURSERY_TAB_LOOKS[] = {
    {Color::FromRgb(0x3667a6), Color::FromRgb(0x81bfe9), DishPage::BackgroundType::Normal},
    {Color::FromRgb(0x3f3f70), Color::FromRgb(0xaeaeff), DishPage::BackgroundType::Normal},
    {Color::FromRgb(0x139161), Color::FromRgb(0x9cdd36), DishPage::BackgroundType::Store},
};

constexpr int SUPER_PLANT_TAB = 1;
constexpr int SEED_STORE_TAB = 2;

constexpr int TITLE_SIZE = 52;
constexpr int SELECTED_TITLE_SIZE = 64;
// The bar's room on the right: little beside three tabs, most of the bar beside the planting tab alone.
constexpr int RIGHT_PADDING_OF_ALL_TABS = 38;
constexpr int RIGHT_PADDING_OF_PLANTING_TAB = 630;

} // namespace

LUMFERN_COMPONENT(DishPage).Method("OnCloseButtonClicked", &DishPage::OnCloseButtonClicked);

void DishPage::OnCloseButtonClicked() {
    Player().GetUserModel().CurrentDishHandledWorldId.clear();
    Send(MessageType::SetHomePageActive);
    ClosePage();
}

void DishPage::OnEnable() {
    BaseCurrencyPage::OnEnable();
    WhenClicked(CLOSE_BUTTON_PATH, &DishPage::OnCloseButtonClicked);
    WhenClicked("dishpage_clip", &DishPage::OnBlockSpaceClicked);
    Subscribe(MessageType::View_Dish_UpdateVerastileBar, this, &DishPage::OnUpdateVerastileBar);
    Subscribe(MessageType::View_Dish_UnlockPlants, this, &DishPage::OnUnlockPlant);
    Subscribe(MessageType::View_Dish_UpdateTabbedage, this, &DishPage::UpdateTabBadge);
    SubscribeToTips();
    if (Player().CheckUnlockExplore()) {
        PackagestoreController::Instance().CheckRefreshInTheFirstTime();
    }
}

void DishPage::OnFirstFrame() {
    BaseCurrencyPage::OnFirstFrame();
    Tabs().onSelect.Add(this, &DishPage::OnSelected);
    Tabs().Select(uiParams.Get<int>("tagIndex"));
    UpdateTabs();
}

TabBar& DishPage::Tabs() const {
    return Child<TabBar>("root/bottle/bg_bottle/shadow/content/TabBarViewController/TabBar");
}

void DishPage::UpdateTabs() {
    const bool hasAllTabs = Player().CheckUnlockExplore();
    Tabs().Item(SUPER_PLANT_TAB).GetNode().SetActive(hasAllTabs);
    Tabs().Item(SEED_STORE_TAB).GetNode().SetActive(hasAllTabs);
    Padding padding = Tabs().GetHorizontalLayoutGroup().GetPadding();
    padding.right = hasAllTabs ? RIGHT_PADDING_OF_ALL_TABS : RIGHT_PADDING_OF_PLANTING_TAB;
    Tabs().GetHorizontalLayoutGroup().SetPadding(padding);
    if (hasAllTabs) {
        UpdateTabBadge();
    }
}

void DishPage::UpdateTabBadge() {
    Tabs().Item(SUPER_PLANT_TAB).SetBadgeShow(Player().GetUserModel().ShowBadge_SuperDishTab);
}

void DishPage::OnSelected(TabBar& tabBar, TabBarItem& selected) {
    for (TabBarItem* item : tabBar.TabBarItems()) {
        const NurseryTabLook& look = NURSERY_TAB_LOOKS[item->Index()];
        item->BgImage().SetColor(look.background);
        const bool isSelected = item == &selected;
        item->TitleText().SetColor(isSelected ? look.selected : Color::White());
        item->TitleText().SetFontSize(isSelected ? SELECTED_TITLE_SIZE : TITLE_SIZE);
    }
    OnSwitchTab(NURSERY_TAB_LOOKS[selected.Index()].scene);
    selected.SetBadgeShow(false);
}

void DishPage::OnSwitchTab(BackgroundType background) {
    for (const char* part : {"bg_stars", "bottle/bg_shadowing", "bottle/bg_bottle/bottle_top",
                             "bottle/bg_bottle/bottle_bottom", "bg_monster/normal"}) {
        RootTransform().Child(part).SetActive(background == BackgroundType::Normal);
    }
    for (const char* part : {"bottle/bg_bottle/store_background", "bg_monster/store"}) {
        RootTransform().Child(part).SetActive(background == BackgroundType::Store);
    }
}

void DishPage::SubscribeToTips() {
    const auto storeTips = [this]() -> KnapsyStoreTipsView& {
        return Child<KnapsyStoreTipsView>("storetips");
    };
    Subscribe(MessageType::View_Dish_UnknownPlants, this, [this](const Message& message) {
        Child<DishTipsContentView>("dishtips/content/collection_content/tips_content")
            .Display(message.Get<std::string>("plantConfig"), Child("dishtips"),
                     message.Get<Vec2>("transform"), TipAreaOver(RootTransform().Child(PLANTING_LIST)));
    });
    Subscribe(MessageType::View_Dish_ClickedProducts, this, [storeTips](const Message& message) {
        storeTips().UpdateTips(message.Get<int>("Level"), message.Get<Vec2>("Location"),
                               *message.Get<const PlantConfig*>("PlantConfig1"),
                               *message.Get<const PlantConfig*>("PlantConfig2"));
    });
    Subscribe(MessageType::View_Dish_ClickedStorePlantsPiece, this, [storeTips](const Message& message) {
        storeTips().UpdateSeedsTips(message.Get<Vec2>("Location"),
                                    *message.Get<const PlantConfig*>("Config"));
    });
    Subscribe(MessageType::View_Dish_ClickedStoreVersatilePiece, this, [storeTips](const Message& message) {
        if (!message.Get<bool>("IsVersatile")) {
            return;
        }
        storeTips().UpdateVersatileTips(message.Get<Vec2>("Location"),
                                        message.Get<PlantCellSlotBaseStyle>("Rarity"));
    });
    Subscribe(MessageType::View_Dish_DisplayTips, this, [this] { ShowTips("dishtips"); });
    Subscribe(MessageType::View_Dish_DisplayStoreTips, this, [this] { ShowTips("storetips"); });
    Subscribe(MessageType::View_Dish_HideTips, this, &DishPage::OnBlockSpaceClicked);
}

void DishPage::ShowTips(std::string_view panel) {
    SetActiveAt("dishpage_clip", true);
    SetActiveAt(panel, true);
}

void DishPage::OnBlockSpaceClicked() {
    for (const char* part : {"dishtips", "storetips", "dishpage_clip"}) {
        SetActiveAt(part, false);
    }
}

void DishPage::OnUpdateVerastileBar(const Message& message) {
    SetActiveAt("VerastileBar", message.Get<bool>("Active"));
    Child<VerastileBar>("VerastileBar").UpdateContents();
}

// Paid from what the player holds, the unlock shows the other tabs at once when it brings the 22nd kind.
// Bought with rubies or a video, it reaches the planting tab through Plant_UnlockSuccess alone.
void DishPage::OnUnlockPlant(const Message& message) {
    const auto card = message.Get<NurseryCard>("viewModel");
    if (!card) {
        return;
    }
    const auto unlocked = [this, card] {
        if (Player().CheckUnlockExplore() && !Tabs().Item(SUPER_PLANT_TAB).GetNode().ActiveSelf()) {
            UpdateTabs();
        }
        card->Type = DishChoosePlantItemCellType::UNLOCKED;
        card->SetCount(0);
        Send(MessageType::View_DishStateChanged, {{"Model", card}});
    };
    AlertController::ShowPlantLockedDailog(std::make_shared<PlantModel>(card->PlantConfigId),
                                           Guard(this, unlocked));
}

} // namespace Tavrelo::Game

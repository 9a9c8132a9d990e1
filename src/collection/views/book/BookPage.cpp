/*
 * Runs the book as three views on one sheet of paper, with one of them active at a time. Cells
 * report clicks through messages, and these end in TurnTo, which switches the view, title, close
 * icon and page-turn clip together. m_currentPageType and the opening parameters then decide
 * whether the close button goes back a page or leaves the book. A world has to be set in
 * BookPlantsView before ShowPlants, which takes its title from there.
 */
#include "collection/views/book/BookPage.h"

#include "app/rules/AppContext.h"
#include "collection/rules/BookEntries.h"
#include "collection/views/book/BookPlantsView.h"
#include "collection/views/book/BookTipsView.h"
#include "collection/views/book/PlantDetailView.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "state/rules/PlantConfig.h"
#include "state/rules/Player.h"
#include "state/views/HomeSoil.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(BookPage).Method("ForceClosePage", &BookPage::ForceClosePage);

BasePage::Navigations BookPage::GetNavigations() {
    return {[this] { OnCloseButtonClicked(); }};
}

void BookPage::OnCreate() {
    BasePage::OnCreate();
    LayHomeSoil(Child<AlphaChannelSplitableImage>("root/bg/ground"));
}

void BookPage::OnEnable() {
    BasePage::OnEnable();
    WhenClicked(CLOSE_BUTTON_PATH, &BookPage::OnCloseButtonClicked);
    // The world goes in before the page turns, since ShowPlants reads it for the title and
    // BookPlantsView uses it as soon as it is enabled. The id must belong to a known world, as the
    // result is dereferenced.
    Subscribe(MessageType::View_Book_WorldClicked, this, [this](const Message& message) {
        Child<BookPlantsView>("root/paper/plants")
            .SetWorld(*AppContext::Instance().GetWorldConfigByID(message.Get<std::string>("WorldConfigId")));
        ShowPlants();
    });
    Subscribe(MessageType::View_Book_PlantClicked, this, [this](const Message& message) {
        ShowDetail(message.Get<const PlantConfig*>("PlantConfig")->ConfigId);
    });
    Subscribe(MessageType::View_Book_ShowTips, this, [this](const Message& message) {
        Child<BookTipsView>("tips").Show(message.Get<BookTipsViewModel>("Model"));
    });
}

void BookPage::OnFirstFrame() {
    // DirectShowDetailView counts by its presence, not its value; the plant itself comes from
    // DirectShowPlantConfigId.
    if (uiParams.Has("DirectShowDetailView")) {
        ShowDetail(uiParams.Get<std::string>("DirectShowPlantConfigId"));
    } else {
        ShowWorlds();
    }
}

void BookPage::ShowWorlds() {
    TurnTo(BookPageType::BookWorldListPage, Tr("atlas.title"));
}

void BookPage::ShowPlants() {
    TurnTo(BookPageType::BookPlantListPage, Child<BookPlantsView>("root/paper/plants").World().WorldName());
}

void BookPage::ShowDetail(const std::string& plantConfigId) {
    const PlantConfig* kind = AppContext::Instance().GetPlantConfigForConfigId(plantConfigId);
    // An unknown id falls back to the list of worlds, before anything of the plant page is
    // touched.
    if (!kind) {
        return ShowWorlds();
    }
    // A super plant the player has not collected keeps its name hidden in the title, unless
    // GrowsInItsWorld holds for it.
    const bool isNamed =
        BookEntries::GrowsInItsWorld(*kind) || Player().HasCollectedThisSuperPlant(plantConfigId);
    TurnTo(BookPageType::BookPlantDetailPage, isNamed ? kind->Name() : Tr("dish.choose.unknown"));
    Child<PlantDetailView>("root/paper/plantDetail").UpdateContents(*kind);
}

void BookPage::TurnTo(BookPageType type, const std::string& title) {
    // Set first, because LeadsBack reads it below to choose the icon. Set later, a turn from the
    // worlds to the plants would still show the close icon instead of the back icon.
    m_currentPageType = type;
    SetActiveAt("root/paper/worlds", type == BookPageType::BookWorldListPage);
    SetActiveAt("root/paper/plants", type == BookPageType::BookPlantListPage);
    SetActiveAt("root/paper/plantDetail", type == BookPageType::BookPlantDetailPage);
    SetTextAt("root/paper/front/titlebg", title);
    SetSpriteAt(fmt::format("{}/close", CLOSE_BUTTON_PATH),
                Sprite::Load(LeadsBack() ? "ui_book_sheets/icon_back" : "ui_common_sheets/icon_close"));
    Child<ClipPlayer>("root/paper").Play("turn");
}

// A book that was opened on a plant has no pages before it.
bool BookPage::LeadsBack() const {
    return m_currentPageType != BookPageType::BookWorldListPage && !uiParams.Has("DirectShowDetailView");
}

void BookPage::OnCloseButtonClicked() {
    if (!LeadsBack()) {
        ForceClosePage();
    } else if (m_currentPageType == BookPageType::BookPlantDetailPage) {
        // The list still holds the world it was opened with, so the same kinds come back.
        ShowPlants();
    } else {
        ShowWorlds();
    }
}

void BookPage::ForceClosePage() {
    for (const char* bundle : {"ui_book_sheets", "prefab_book"}) {
        AssetManager::UnloadAssetBundle(bundle);
    }
    Send(MessageType::SetHomePageActive);
    ClosePage();
}

} // namespace Tavrelo::Game

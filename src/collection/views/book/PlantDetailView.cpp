/*
 * Fills the scrolling page of one kind: header card and story, figures, merges, super form and
 * share button. UpdateContents runs these steps and keeps the kind in m_kind, so that a later
 * share message can refresh the share button alone. The config is held by pointer and has to
 * outlive that use. PlantDetailRateElement serves both the normal and the super form, and the
 * local helpers fill the merge rows.
 */
#include "collection/views/book/PlantDetailView.h"

#include "app/rules/AppContext.h"
#include "collection/rules/BookEntries.h"
#include "collection/views/book/BookPlantsCell.h"
#include "collection/views/book/PlantDetailRateElement.h"
#include "engine/scene/Registry.h"
#include "engine/text/CaseText.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/PlantConfig.h"
#include "state/rules/Player.h"
#include "state/rules/SynthesisConfig.h"
#include "state/views/PlantImageView.h"
#include "ui/lists/CustomScrollRect.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PlantDetailView);

namespace {

constexpr size_t BOOK_MERGE_ROWS = 3;

struct BookRarity {
    const char* colour;
    // None reads "?".
    const char* textKey;
    const char* background;
};

// By rarity, then for any other level.
constexpr BookRarity BOOK_RARITIES[] = {{"#4DA6FFFF", "book.superplantsdesc.common", "bg_tab_book_02"},
                                        {"#FFCC43FF", "book.superplantsdesc.rare", "bg_tab_book_03"},
                                        {"#9F8FFFFF", "book.superplantsdesc.epic", "bg_tab_book_04"},
                                        {"#FFFFFFFF", nullptr, "bg_tab_book_01"}};

// A source that is not pictured keeps its place in the recipe, but under the unknown text and
// mark. The id must belong to a known config, since the lookup is dereferenced at once.
void ShowMergeSource(const Node& source, const std::string& plantConfigId) {
    const PlantConfig& kind = *AppContext::Instance().GetPlantConfigForConfigId(plantConfigId);
    const bool isPictured = BookEntries::IsPictured(plantConfigId);
    source.Child<Text>("Text").SetText(isPictured ? UpperCaseText(kind.Name()) : Tr("common.unknown"));
    source.Child("whiteblock/unknow").SetActive(!isPictured);
    source.Child("whiteblock/plant").SetActive(isPictured);
    if (isPictured) {
        source.Child<PlantImageView>("whiteblock/plant")
            .Show(kind, PlantModel::MAX_GROWTH_STAGE_FOR_GROWN_UP);
    }
}

void UpdateMergeCellElement(const Node& row, const SynthesisConfig& recipe, bool showLine) {
    ShowMergeSource(row.Child("src1"), recipe.Source1);
    ShowMergeSource(row.Child("src2"), recipe.Source2);
    row.Child("line").SetActive(showLine);
}

} // namespace

void PlantDetailView::OnEnable() {
    Subscribe(MessageType::ShareGame_ClickShareButton, this, [this] {
        // Null until UpdateContents has run once. BookPage activates this view before it fills it,
        // so the subscription can exist before there is a kind.
        if (m_kind) {
            UpdateShareInfo(*m_kind);
        }
    });
}

void PlantDetailView::UpdateContents(const PlantConfig& kind) {
    m_kind = &kind;
    ShowHeader(kind);
    Part("plantDetialPlantCell/plantEffects").Require<PlantDetailRateElement>().ShowPlant(kind);
    ShowMerges(kind);
    // Asked with true, the lookup gives the super form. The kind must have one, as the result is
    // dereferenced.
    ShowSuperPlant(*AppContext::Instance().GetPlantConfigForConfigId(kind.ConfigId, true));
    UpdateShareInfo(kind);
    ScrollCollectionViewToTop();
}

void PlantDetailView::ScrollCollectionViewToTop() {
    // A fling begun on the previous plant would otherwise go on and carry the new page away from
    // the top.
    Child<CustomScrollRect>("contents").velocity = {};
    Part("").SetAnchoredY(0);
}

void PlantDetailView::ShowHeader(const PlantConfig& kind) {
    const Node& header = Part("plantDetialHeaderCell");
    header.Child<BookPlantsCell>("BookPlantsCell").UpdateContents(kind, true);
    // Story and picture follow separate tests, IsFound here and IsPictured in the card above, so
    // one may show without the other.
    header.Child<Text>("Descriptions")
        .SetText(BookEntries::IsFound(kind.ConfigId) ? kind.Story() : Tr("common.unknown"));
}

void PlantDetailView::ShowMerges(const PlantConfig& kind) {
    const std::vector<SynthesisConfig> recipes =
        AppContext::Instance().GetSynthesisConfigsCanGetPlant(kind.ConfigId);
    Part("mergeTitle").SetActive(!recipes.empty());
    const size_t shownRows = std::min(recipes.size(), BOOK_MERGE_ROWS);
    // The scene holds fixed rows named "cell (1)" to "cell (3)", and spare ones have to be
    // switched off or they would keep an earlier plant's merge. Two recipes fill rows 1 and 2,
    // with a line on the first, and hide row 3.
    for (size_t index = 0; index < BOOK_MERGE_ROWS; ++index) {
        Node& row = Part(fmt::format("cell ({})", index + 1));
        row.SetActive(index < shownRows);
        if (index < shownRows) {
            UpdateMergeCellElement(row, recipes[index], index + 1 < recipes.size());
        }
    }
}

void PlantDetailView::ShowSuperPlant(const PlantConfig& superKind) {
    // The clamp keeps the index inside the table: level 2 gives index 1, level 9 becomes 4 and
    // gives index 3, and level 0 becomes 1 and gives index 0.
    const BookRarity& rarity = BOOK_RARITIES[std::clamp(superKind.Level, 1, 4) - 1];
    const Node& cell = Part("plantDetialSuperPlantCell");
    cell.Require<Image>().SetSprite(Sprite::Load(fmt::format("ui_book_sheets/{}", rarity.background)));
    cell.Child<Text>("infolist/rarityTitle/rarityValue")
        .SetText(
            fmt::format("<color={}>{}</color>", rarity.colour, rarity.textKey ? Tr(rarity.textKey) : "?"));
    cell.Child<PlantDetailRateElement>("plantEffects").ShowSuperPlant(superKind);
}

void PlantDetailView::UpdateShareInfo(const PlantConfig& kind) {
    constexpr std::string_view SHARE_BUTTON = "contents/Viewport/Content/plantDetialHeaderCell/ButtonShare";
    // Sharing waits for the end of the main tutorial, and for a found plant that is not a withered
    // one.
    SetActiveAt(SHARE_BUTTON, Player().GetUserModel().HasTutorialFinished(TutorialPageMode::Main) &&
                                  BookEntries::IsFound(kind.ConfigId) &&
                                  kind.PlantType != PlantType::WitheredPlant);
    // Under the key PlantConfig goes the id here, whereas View_Book_PlantClicked sends a pointer
    // under the same key.
    WhenClicked(SHARE_BUTTON, [id = kind.ConfigId] {
        UIManager::Instance().OpenUI(UIType::ShareGameCanvas, {{"PlantConfig", id}});
    });
}

} // namespace Tavrelo::Game

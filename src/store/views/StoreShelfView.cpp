/*
 * Refills a shop tab's list and shows the keeper only while there is room below the list. A
 * subclass binds its data once through ShowCards or ShowRows, which also set the height and gap
 * used here. ForceReloadData then has SetupViewModels renew that data before the list reads it. A
 * negative gap marks the layout of overlapping rows.
 */
#include "store/views/StoreShelfView.h"

#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

int StoreShelfView::GetItemsCountEachRow() {
    return AppContext::IsWideScreen() ? 4 : 3;
}

void StoreShelfView::OnEnable() {
    Subscribe(MessageType::Model_IAP_BuyProduct_Success, this, &StoreShelfView::ForceReloadData);
    ForceReloadData();
}

void StoreShelfView::ForceReloadData() {
    SetupViewModels();
    // A grid of rows measures itself against the list only once the page around it has been laid out.
    if (m_cardGap < 0 && m_frameCount < 2) {
        // Only the first show waits, because m_frameCount is not reset when the view is enabled
        // again.
        StartRoutine(ReloadNextFrame());
    } else {
        m_list.Reload();
    }
}

Routine StoreShelfView::ReloadNextFrame() {
    co_await NextFrame();
    m_list.Reload();
}

void StoreShelfView::OnLateUpdate() {
    ++m_frameCount;
    const int items = m_list.NumberOfItemsInSection(0, m_list.View());
    // Two rows take 2 * (650 - 70) + 70 + 20 = 1250: the last row has nothing below to overlap,
    // and 20 is the bottom inset.
    float used = float(items) * (ROW_HEIGHT + ROW_SPACING) - ROW_SPACING + 20;
    if (m_cardGap >= 0) {
        const int perRow = GetItemsCountEachRow();
        // Rounds up to whole lines: 7 cards at 3 a line give (7 + 2) / 3 = 3.
        used = float((items + perRow - 1) / perRow) * (m_cardHeight + m_cardGap);
    }
    const float room = Child("CollectionView").Height() - used;
    SetActiveAt("keeper", room >= Child("keeper").Height());
}

void StoreShelfView::ResortSiblings() {
    std::vector<StoreRowCellBase*> rows;
    for (Node* node : m_list.View().Content()->Children()) {
        if (auto* row = node->Get<StoreRowCellBase>(); row && !node->IsDestroyed()) {
            rows.push_back(row);
        }
    }
    std::ranges::stable_sort(rows, {}, &StoreRowCellBase::RowIndex);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Later siblings are drawn on top, so of three rows the first gets index 2 and the last 0.
        rows[i]->GetNode().SetSiblingIndex(int(rows.size() - 1 - i));
    }
}

ListSection StoreShelfView::RowSection(std::string cell) {
    return {.cell = std::move(cell),
            .size = {0, ROW_HEIGHT},
            .insets = {.bottom = 20},
            .lineSpacing = ROW_SPACING,
            .itemSpacing = 0};
}

ListSection StoreShelfView::CardSection(std::string cell) const {
    const auto cardSize = [this](int) {
        const float room = Child("CollectionView").Width() - CARD_GAP;
        // At width 1080 with three cards this is floor(1064 / 3) - 16 = 338; three cards and four
        // gaps then take 1078, within the grid.
        return Vec2(std::floor(room / float(GetItemsCountEachRow())) - CARD_GAP, m_cardHeight);
    };
    return {.cell = std::move(cell),
            .insets = {CARD_GAP, CARD_GAP, CARD_GAP, CARD_GAP},
            .lineSpacing = CARD_GAP,
            .itemSpacing = CARD_GAP,
            .sizeFor = cardSize};
}

} // namespace Tavrelo::Game

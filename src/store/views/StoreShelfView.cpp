#include "store/views/StoreShelfView.h"

#include "app/rules/AppContext.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

namespace {

constexpr int CARD_GAP = 16;

} // namespace

int StoreShelfView::GetItemsCountEachRow() {
    return AppContext::IsWideScreen() ? 4 : 3;
}

void StoreShelfView::OnEnable() {
    Subscribe(MessageType::Model_IAP_BuyProduct_Success, this, &StoreShelfView::ForceReloadData);
    ForceReloadData();
}

void StoreShelfView::ForceReloadData() {
    SetupViewModels();
    m_list.Reload();
}

void StoreShelfView::OnLateUpdate() {
    const int perRow = GetItemsCountEachRow();
    const int rows = (m_list.NumberOfItemsInSection(0, m_list.View()) + perRow - 1) / perRow;
    const float room = Child("CollectionView").Height() - float(rows) * (m_cardHeight + CARD_GAP);
    SetActiveAt("keeper", room >= Child("keeper").Height());
}

ListSection StoreShelfView::CardSection(std::string cell) const {
    const auto cardSize = [this](int) {
        const float room = Child("CollectionView").Width() - CARD_GAP;
        return Vec2(std::floor(room / float(GetItemsCountEachRow())) - CARD_GAP, m_cardHeight);
    };
    return {.cell = std::move(cell),
            .insets = {CARD_GAP, CARD_GAP, CARD_GAP, CARD_GAP},
            .lineSpacing = CARD_GAP,
            .itemSpacing = CARD_GAP,
            .sizeFor = cardSize};
}

} // namespace Tavrelo::Game

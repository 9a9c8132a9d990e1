#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "store/views/StoreRowCell.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// One tab of the shop: a grid of cards in the child "CollectionView", refilled when it shows and after every
// purchase. The shopkeeper fills the room that the cards leave.
class StoreShelfView : public BaseBehaviour {
public:
    static int GetItemsCountEachRow();

    void ForceReloadData();

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    // Reads what is for sale, and fills whatever stands beside the grid.
    virtual void SetupViewModels() = 0;

    // Call once. The cards share the grid's width.
    template <typename Cell, typename Item>
    void ShowCards(std::string cell, float height, std::vector<Item>& items) {
        m_cardHeight = height;
        m_cardGap = CARD_GAP;
        m_list.Attach(Child<CollectionView>("CollectionView"));
        m_list.AddSection<Cell>(CardSection(std::move(cell)), items, &Cell::UpdateContents);
    }

    // Call once instead of ShowCards: rows as wide as the grid, each overlapping the one below it.
    template <typename RowCell, typename Item>
    void ShowRows(std::string rowCell, std::vector<StoreRowModel<Item>>& rows) {
        m_cardHeight = ROW_HEIGHT;
        m_cardGap = ROW_SPACING;
        m_list.Attach(Child<CollectionView>("CollectionView"));
        m_list.AddSection<RowCell>(RowSection(std::move(rowCell)), rows,
                                   [this](RowCell& cell, const StoreRowModel<Item>& row) {
                                       cell.UpdateContents(row);
                                       ResortSiblings();
                                   });
    }

    static constexpr float ROW_HEIGHT = 650;
    static constexpr float ROW_SPACING = -70;

private:
    static constexpr int CARD_GAP = 16;

    ListSection CardSection(std::string cell) const;
    static ListSection RowSection(std::string cell);
    // Draws the first row over the second, and so on down.
    void ResortSiblings();
    void ReloadWhenSettled();
    Routine ReloadNextFrame();

    float m_cardHeight = 0;
    float m_cardGap = 0;
    int m_frameCount = 0;
    ListSource m_list;
};

} // namespace Tavrelo::Game

#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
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
        m_list.Attach(Child<CollectionView>("CollectionView"));
        m_list.AddSection<Cell>(CardSection(std::move(cell)), items, &Cell::UpdateContents);
    }

private:
    ListSection CardSection(std::string cell) const;

    float m_cardHeight = 0;
    ListSource m_list;
};

} // namespace Tavrelo::Game

#pragma once

#include "store/rules/SkinShelf.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// One skin's card. Its picture opens the tip, and its button buys or wears the skin.
class SkinStoreItemViewCell : public CollectionViewCell {
public:
    // None leaves the slot empty.
    void UpdateContents(const std::optional<SkinStoreItemViewModel>& slot);
    SkinsRef Skin() const { return m_viewModel.order; }

protected:
    void OnEnable() override;

private:
    void ShowButton();
    void ShowSaleBadge();

    void OnClickIconInfoButton();
    void OnClickBottom();
    void OnClickPlacingItem();
    void OnClickSellingItem();

    SkinStoreItemViewModel m_viewModel;
};

} // namespace Tavrelo::Game

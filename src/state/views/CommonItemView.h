#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/rules/CommonItemViewModel.h"
#include "ui/lists/ListViewCtrl.h"
#include "ui/widgets/ButtonCom.h"

namespace Tavrelo::Game {

// One reward of a list: its picture and amount (prefab_common/RewardItem). The page binds the click.
class CommonItemView : public ListViewCell {
public:
    void UpdateItemView(const CommonItemViewModel& item);
    const CommonItemViewModel& ViewModel() const { return m_viewModel; }
    // Empty for an item that has no picture.
    static Sprite IconOf(const CommonItemViewModel& item);

    Image& frameImage() const { return Sibling<Image>(); }
    Image& iconImage() const { return Child<Image>("icon"); }
    Text& valueText() const { return Child<Text>("value"); }
    ButtonCom& btn() const { return Sibling<ButtonCom>(); }

private:
    CommonItemViewModel m_viewModel;
};

} // namespace Tavrelo::Game

/*
 * Fills a settings tab from the rows that its subclass supplies. OnCreate ties the list to
 * m_viewModel once; after that a reload replaces the contents of that vector and tells the list to
 * read it again. Reloads come from OnEnable and from the message sent after a language change.
 */
#include "app/views/settings/SettingListView.h"

#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

void SettingListView::ForceReloadData() {
    m_viewModel = SetupViewModels();
    m_list.Reload();
}

SettingListView::Row SettingListView::LinkRow(bool isOdd, std::string icon, const std::string& titleKey,
                                              Event event, Style style, int rewardRuby) {
    return {.style = style,
            .isOdd = isOdd,
            .iconImageName = std::move(icon),
            .buttonTitleText = Tr(titleKey),
            .buttonEvent = event,
            .rewardRuby = rewardRuby};
}

void SettingListView::OnCreate() {
    // The row height is asked for through the virtual method whenever the list calls this, while
    // the line spacing is read just once, at creation.
    const auto sizeFor = [this](int row) { return Vec2(-16, SizeForItemAtIndexPath(row)); };
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<SettingButtonViewCell>({.cell = "prefab_setting/SettingButtonViewCell",
                                              .lineSpacing = MinimumLineSpacing(),
                                              .itemSpacing = MinimumLineSpacing(),
                                              .sizeFor = sizeFor},
                                             m_viewModel, &SettingButtonViewCell::UpdateContents);
}

void SettingListView::OnEnable() {
    // The member pointer still dispatches virtually, so a subclass's own ForceReloadData is the
    // one that runs.
    Subscribe(MessageType::View_Setting_Setting_Reload, this, &SettingListView::ForceReloadData);
    ForceReloadData();
}

} // namespace Tavrelo::Game

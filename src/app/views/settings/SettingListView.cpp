#include "app/views/settings/SettingListView.h"

#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"

namespace Tavrelo::Game {

void SettingListView::ForceReloadData() {
    m_viewModel = SetupViewModels();
    m_list.Reload();
}

SettingListView::Row SettingListView::LinkRow(std::string icon, const std::string& titleKey, Event event,
                                              int rewardRuby) {
    return {.iconImageName = std::move(icon),
            .buttonTitleText = Tr(titleKey),
            .rewardRuby = rewardRuby,
            .buttonEvent = event};
}

void SettingListView::OnCreate() {
    const auto sizeFor = [this](int row) {
        return Vec2(0, SettingButtonViewCell::HeightOf(m_viewModel.at(row)));
    };
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<SettingButtonViewCell>(
        {.cell = "prefab_setting/SettingButtonViewCell", .lineSpacing = 18, .sizeFor = sizeFor}, m_viewModel,
        &SettingButtonViewCell::UpdateContents);
}

void SettingListView::OnEnable() {
    Subscribe(MessageType::View_Setting_Setting_Reload, this, &SettingListView::ForceReloadData);
    ForceReloadData();
}

} // namespace Tavrelo::Game

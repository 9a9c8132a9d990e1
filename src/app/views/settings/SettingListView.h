#pragma once

#include "app/views/settings/SettingButtonViewCell.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

// The base of the three tabs: a list of rows that is built anew from the player's record at every reload.
class SettingListView : public BaseBehaviour {
public:
    virtual void ForceReloadData();

protected:
    using Row = SettingButtonViewCellModel;
    using Style = Row::SettingButtonStyle;
    using Event = SettingButtonEvents;

    // A row of one line.
    static Row LinkRow(bool isOdd, std::string icon, const std::string& titleKey, Event event,
                       Style style = Style::Default, int rewardRuby = 0);

    virtual std::vector<Row> SetupViewModels() = 0;
    // Rows are the list's width less 16 wide.
    virtual float SizeForItemAtIndexPath(int /*row*/) const { return 300; }
    virtual float MinimumLineSpacing() const { return 0; }

    void OnCreate() override;
    void OnEnable() override;

private:
    std::vector<Row> m_viewModel;
    ListSource m_list;
};

} // namespace Tavrelo::Game

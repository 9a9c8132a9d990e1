#pragma once

#include "app/views/settings/SettingButtonEvents.h"
#include "ui/lists/CollectionViewCell.h"

#include <optional>

namespace Tavrelo::Game {

// One row of the settings, with its texts already in the player's language.
struct SettingButtonViewCellModel {
    enum class SettingButtonStyle {
        // An icon and one line.
        Default,
        // An icon and two lines.
        Backup,
        // The same with a button of its own, which has the action.
        Binding,
        // A heading.
        Title,
    };

    SettingButtonStyle style = SettingButtonStyle::Default;
    std::string iconImageName;
    std::string buttonTitleText;
    std::string backUpDescText;
    // A longer explanation, below the two lines.
    std::string note;
    std::string bindingButtonText;
    std::optional<bool> isOn;
    // Shown in a badge when above 0.
    int rewardRuby = 0;
    SettingButtonEvents buttonEvent = {};
};

class SettingButtonViewCell : public CollectionViewCell {
public:
    static float HeightOf(const SettingButtonViewCellModel& row);

    void UpdateContents(const SettingButtonViewCellModel& row);

private:
    void ShowTexts(const SettingButtonViewCellModel& row);
    void RegistEvents(const SettingButtonViewCellModel& row);
};

} // namespace Tavrelo::Game

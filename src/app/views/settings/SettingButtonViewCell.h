#pragma once

#include "app/rules/SNSUserModel.h"
#include "app/views/settings/SettingButtonEvents.h"
#include "ui/lists/CollectionViewCell.h"

#include <cstdint>

namespace Tavrelo::Game {

// One row of the settings, with its texts already in the player's language.
struct SettingButtonViewCellModel {
    enum class SettingButtonStyle : std::uint8_t {
        // An icon and one line.
        Default,
        // An icon and two lines.
        Backup,
        // No row has it.
        Toggle,
        // Two lines and a button of its own, which has the action.
        Binding,
        // A heading, with no icon and no action.
        Title,
        // One line and a reward badge.
        LikeUs,
        Rate,
    };

    SettingButtonStyle style = SettingButtonStyle::Default;
    // The rows alternate two stripes.
    bool isOdd = false;
    std::string iconImageName;
    std::string buttonTitleText;
    std::string backUpDescText;
    SettingButtonEvents buttonEvent = {};
    int rewardRuby = 0;
    SNSPlatform snsPlatform = SNSPlatform::None;
    // The first or the second line is drawn in the Latin font whatever the language.
    bool isUsingEnglish = false;
    bool isUsingEnglishBackTime = false;
};

class SettingButtonViewCell : public CollectionViewCell {
public:
    void UpdateContents(const SettingButtonViewCellModel& row);

private:
    void LayOutByStyle(const SettingButtonViewCellModel& row);
    void ShowBindingState(const SettingButtonViewCellModel& row);
    void ShowRewardBadge(int rewardRuby);
    void PlaceTitle(bool besideBadge);
    void WireAction(const SettingButtonViewCellModel& row);
    void RegistEvents(std::string_view target, SettingButtonEvents event);
    void UseLatinFont(std::string_view path, bool isLatin);

    SettingButtonViewCellModel m_viewMode;
};

} // namespace Tavrelo::Game

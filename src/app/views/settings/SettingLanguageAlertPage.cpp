#include "engine/scene/Registry.h"
#include "framework/BasePage.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

class SettingLanguageButtonViewCell : public CollectionViewCell {
public:
    void UpdateContents(const LanguageInfo& language, bool isSelected) {
        SetTextAt("ButtonIcon/TextTitle", Tr("language." + language.Abbreviation));
        SetColorAt("ButtonIcon/TextTitle", isSelected ? Color::FromRgb(0x8dd342) : Color::White());
        SetActiveAt("ButtonIcon/Select", isSelected);
        WhenClicked("ButtonIcon", [language] {
            Send(MessageType::View_Setting_LanguageButton_Click, {{"LanguageInfo", language}});
        });
    }
};

// The language picker. A choice is applied only by its save button.
class SettingLanguageAlertPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::SettingLanguageCanvas; }
    Navigations GetNavigations() override {
        return {[this] { ClosePage(); }};
    }

protected:
    void OnCreate() override {
        curLanguage = Player().GetUserModel().CurrentLanguageInfo;
        WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
        WhenClicked("root/bg_alert/SaveButton", &SettingLanguageAlertPage::Save);

        const auto fill = [this](SettingLanguageButtonViewCell& cell, const LanguageInfo& language) {
            cell.UpdateContents(language, language == curLanguage);
        };
        m_list.Attach(Child<CollectionView>("root/bg_alert/CollectionView"));
        m_list.AddSection<SettingLanguageButtonViewCell>(
            {.cell = "prefab_setting/SettingLanguageButtonViewCell",
             .size = {470, 150},
             .lineSpacing = 20,
             .itemSpacing = 20},
            LocalizationService::Instance().Languages, fill);
    }

    void OnEnable() override {
        BasePage::OnEnable();
        Subscribe(MessageType::View_Setting_LanguageButton_Click, this, &SettingLanguageAlertPage::OnChosen);
        m_list.Reload();
    }

private:
    void OnChosen(const Message& message) {
        curLanguage = message.Get<LanguageInfo>("LanguageInfo");
        m_list.RefillVisible();
    }

    void Save() {
        if (curLanguage != Player().GetUserModel().CurrentLanguageInfo) {
            Player().ChangeLanguageTo(curLanguage.Name, curLanguage.Abbreviation);
            Send(MessageType::View_Setting_Setting_Reload);
        }
        ClosePage();
    }

    LanguageInfo curLanguage;
    ListSource m_list;
};

LUMFERN_COMPONENT(SettingLanguageButtonViewCell);
LUMFERN_COMPONENT(SettingLanguageAlertPage);

} // namespace Tavrelo::Game

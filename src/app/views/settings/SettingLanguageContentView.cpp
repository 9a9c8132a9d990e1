#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

struct SettingLanguageViewModel {
    LanguageInfo language;
    std::string LanguageName;
    bool IsSelect = false;
};

class SettingLanguageButtonViewCell : public CollectionViewCell {
public:
    void UpdateContents(const SettingLanguageViewModel& row) {
        SetTextAt("ButtonIcon/TextTitle", row.LanguageName);
        SetColorAt("ButtonIcon/TextTitle", row.IsSelect ? Color::FromRgb(0x8dd342) : Color::White());
        SetActiveAt("ButtonIcon/Select", row.IsSelect);
        WhenClicked("ButtonIcon", [language = row.language] {
            Send(MessageType::View_Setting_LanguageButton_Click, {{"LanguageInfo", language}});
        });
    }
};

// The list of languages. A choice is applied only by the save button.
class SettingLanguageContentView : public BaseBehaviour {
protected:
    void OnCreate() override {
        curLanguage = Player().GetUserModel().CurrentLanguageInfo;
        WhenClicked("SaveButton", &SettingLanguageContentView::Save);
        m_list.Attach(Child<CollectionView>("CollectionView"));
        m_list.AddSection<SettingLanguageButtonViewCell>(
            {.cell = "prefab_setting/SettingLanguageButtonViewCell",
             .size = {470, 150},
             .lineSpacing = 20,
             .itemSpacing = 20},
            m_rows, &SettingLanguageButtonViewCell::UpdateContents);
    }

    void OnEnable() override {
        Subscribe(MessageType::View_Setting_LanguageButton_Click, this,
                  &SettingLanguageContentView::OnChosen);
        ForceReloadData();
    }

private:
    void ForceReloadData() {
        m_rows.clear();
        for (const LanguageInfo& language : LocalizationService::Instance().Languages) {
            m_rows.push_back({language, Tr("language." + language.Abbreviation), language == curLanguage});
        }
        m_list.Reload();
    }

    void OnChosen(const Message& message) {
        if (const auto language = message.Get<LanguageInfo>("LanguageInfo"); !language.Name.empty()) {
            curLanguage = language;
            ForceReloadData();
        }
    }

    void Save() {
        if (curLanguage != Player().GetUserModel().CurrentLanguageInfo) {
            Player().ChangeLanguageTo(curLanguage.Name, curLanguage.Abbreviation);
            Send(MessageType::View_Setting_Setting_Reload);
        }
        UIManager::Instance().CloseUI(UIType::SettingLanguageCanvas);
    }

    LanguageInfo curLanguage;
    std::vector<SettingLanguageViewModel> m_rows;
    ListSource m_list;
};

LUMFERN_COMPONENT(SettingLanguageButtonViewCell);
LUMFERN_COMPONENT(SettingLanguageContentView);

} // namespace Tavrelo::Game

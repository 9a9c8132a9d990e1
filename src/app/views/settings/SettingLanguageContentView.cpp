/*
 * Shows the languages as rows and holds the player's pick in curLanguage until it is saved. A
 * tapped row sends its language as a message; OnChosen takes it and rebuilds the rows, which moves
 * the mark. Save compares the pick with the player's record, changes the language if the two
 * differ, and closes the page.
 */
#include "engine/scene/Registry.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

struct SettingLanguageViewModel {
    Game::LanguageInfo LanguageInfo;
    // No row has an icon yet.
    std::string IconImageName;
    std::string LanguageName;
    bool IsSelect = false;
};

class SettingLanguageButtonViewCell : public CollectionViewCell {
public:
    void UpdateContents(const SettingLanguageViewModel& row) {
        SetTextAt("ButtonIcon/TextTitle", row.LanguageName);
        SetColorAt("ButtonIcon/TextTitle", row.IsSelect ? Color::FromRgb(0x8dd342) : Color::White());
        SetActiveAt("ButtonIcon/Select", row.IsSelect);
        // The handler keeps its own copy of the language, because the row it came from is
        // destroyed when ForceReloadData clears m_rows.
        WhenClicked("ButtonIcon", [language = row.LanguageInfo] {
            Send(MessageType::View_Setting_LanguageButton_Click, {{"LanguageInfo", language}});
        });
    }
};

// The list of languages. A choice is applied only by the save button.
class SettingLanguageContentView : public BaseBehaviour {
protected:
    void OnCreate() override {
        WhenClicked("SaveButton", &SettingLanguageContentView::Save);
        m_list.Attach(Child<CollectionView>("CollectionView"));
        m_list.AddSection<SettingLanguageButtonViewCell>(
            {.cell = "prefab_setting/SettingLanguageButtonViewCell",
             .size = {940, 194},
             .lineSpacing = 42,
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
        // An empty name means that nothing has been picked yet, so the player's present language
        // is marked. Later reloads leave a pick alone, even one that is not saved.
        if (curLanguage.Name.empty()) {
            curLanguage = Player().GetUserModel().CurrentLanguageInfo;
        }
        m_rows.clear();
        for (const LanguageInfo& language : LocalizationService::Instance().Languages) {
            m_rows.push_back({.LanguageInfo = language,
                              .LanguageName = Tr("language." + language.Abbreviation),
                              .IsSelect = language.Name == curLanguage.Name});
        }
        m_list.Reload();
    }

    void OnChosen(const Message& message) {
        // A language without a name is ignored; stored, it would count as no pick and send the
        // mark back to the player's language.
        if (const auto language = message.Get<LanguageInfo>("LanguageInfo"); !language.Name.empty()) {
            curLanguage = language;
            ForceReloadData();
        }
    }

    void Save() {
        if (curLanguage.Name.empty()) {
            return;
        }
        // Saving the language already in use just closes the page. Otherwise the change comes
        // before the message, since the settings rows take their titles from Tr when they are
        // rebuilt.
        if (curLanguage.Name != Player().GetUserModel().CurrentLanguageInfo.Name) {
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

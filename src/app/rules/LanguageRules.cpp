#include "app/rules/LanguageRules.h"

#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "framework/LocalizationService.h"
#include "state/rules/UserModel.h"

namespace Tavrelo::Game {

void LanguageRules::ChangeLanguageTo(const std::string& name, const std::string& abbreviation) {
    const LanguageInfo language{name, abbreviation};
    LocalizationService::Instance().SetLanguage(language);
    Model().CurrentLanguageInfo = language;
    AppContext::Instance().appModel().currentLanguageInfo = language;
}

void LanguageRules::ChangeLanguageToSystemLanguage() {
    UserModel& model = Model();
    const std::optional<LanguageInfo> stored =
        LocalizationService::Instance().KnownLanguage(model.CurrentLanguageInfo);
    // A language the game does not have can only come from a damaged record, so it counts as never chosen.
    if (!std::exchange(model.isSettingDefaultLanguage, true) || !stored) {
        model.CurrentLanguageInfo = AppContext::GetSystemLanguageInfo();
    } else {
        model.CurrentLanguageInfo = *stored;
    }
    ChangeLanguageTo(model.CurrentLanguageInfo.Name, model.CurrentLanguageInfo.Abbreviation);
}

} // namespace Tavrelo::Game

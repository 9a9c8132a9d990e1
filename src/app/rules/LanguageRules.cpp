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
    if (!std::exchange(model.isSettingDefaultLanguage, true)) {
        model.CurrentLanguageInfo = AppContext::GetSystemLanguageInfo();
    }
    ChangeLanguageTo(model.CurrentLanguageInfo.Name, model.CurrentLanguageInfo.Abbreviation);
}

} // namespace Tavrelo::Game

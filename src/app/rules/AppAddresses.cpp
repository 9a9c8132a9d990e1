/*
 * Picks the web address for each outside page from the settings, by edition, platform or language,
 * and opens it in the browser. The privacy and help pages fall back to files shipped with the game
 * when no address is set, while the other addresses may simply come back empty.
 */
#include "app/rules/AppAddresses.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "device/Browser.h"
#include "device/Settings.h"
#include "engine/core/Files.h"
#include "framework/LocalizationService.h"
#include "ui/alerts/TinyTipsPage.h"

namespace Tavrelo::Game {
namespace {

// Builds the settings key from the page and the edition: "faq" in the China edition reads
// "faq.china".
std::string ChinaOrWorldAddress(std::string_view page, bool isChina) {
    return Device::Settings::Current().Address(fmt::format("{}.{}", page, isChina ? "china" : "world"));
}

void OpenOwnPageUnlessConfigured(const std::string& address, std::string_view page) {
    if (address.empty()) {
        Device::Service<Device::Browser>().OpenPage(AppAddresses::OwnPage(page));
    } else {
        AppAddresses::OpenUrl(address);
    }
}

} // namespace

std::string AppAddresses::BBSUrl() {
    // The forum follows the language the player has chosen, not the edition, so a world edition
    // set to Chinese opens the China forum.
    const std::string& language = AppContext::Instance().appModel().currentLanguageInfo.Abbreviation;
    return ChinaOrWorldAddress("forum", language == "zh-Hans" || language == "zh-Hant");
}

std::string AppAddresses::FaqUrl() {
    return ChinaOrWorldAddress("faq", APIManager::IsChinaModify());
}

std::string AppAddresses::PrivacyPolicyUrl() {
    // The China policy needs both the edition and Android; the China edition on iOS reads
    // "privacy.world".
    return ChinaOrWorldAddress("privacy", APIManager::IsChinaModify() && Device::IsAndroid());
}

std::string AppAddresses::StorePageUrl() {
    if (Device::IsIOS()) {
        return Device::Settings::Current().Address("store.ios");
    }
    return Device::IsAndroid() ? ChinaOrWorldAddress("store", APIManager::IsChinaModify()) : "";
}

std::string AppAddresses::SocialPageUrl() {
    return ChinaOrWorldAddress("social", APIManager::IsChinaModify());
}

void AppAddresses::OpenUrl(const std::string& address) {
    Device::Service<Device::Browser>().Open(address);
}

void AppAddresses::OpenUrlOrTellUnavailable(const std::string& address) {
    if (address.empty()) {
        TinyTipsPage::OpenWithTips(Tr("setting.link.unavailable"));
    } else {
        OpenUrl(address);
    }
}

void AppAddresses::OpenPrivacyPolicy() {
    OpenOwnPageUnlessConfigured(PrivacyPolicyUrl(), "privacy.html");
}

void AppAddresses::OpenHelp() {
    OpenOwnPageUnlessConfigured(FaqUrl(), "help.html");
}

// The language's folder is named only from the game's own list, whatever the app model holds.
Path AppAddresses::OwnPage(std::string_view name) {
    const std::string& current = AppContext::Instance().appModel().currentLanguageInfo.Name;
    // English stands unless the stored name matches a listed language. The stored text itself
    // never enters the path, so a damaged app model cannot lead outside the pages folder.
    std::string folder = Localization::LanguageInfo::English.Name;
    for (const Localization::LanguageInfo& language : Localization::LanguageInfo::All) {
        if (language.Name == current) {
            folder = language.Name;
        }
    }
    return Files::AssetsFolder() / "Resources/Pages" / folder / name;
}

} // namespace Tavrelo::Game

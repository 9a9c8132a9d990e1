#include "app/rules/AppAddresses.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "device/Browser.h"
#include "device/Settings.h"

namespace Tavrelo::Game {
namespace {

std::string ChinaOrWorldAddress(std::string_view page, bool isChina) {
    return Device::Settings::Current().Address(fmt::format("{}.{}", page, isChina ? "china" : "world"));
}

} // namespace

std::string AppAddresses::BBSUrl() {
    const std::string& language = AppContext::Instance().appModel().currentLanguageInfo.Abbreviation;
    return ChinaOrWorldAddress("forum", language == "zh-Hans" || language == "zh-Hant");
}

std::string AppAddresses::FaqUrl() {
    return ChinaOrWorldAddress("faq", APIManager::IsChinaModify());
}

std::string AppAddresses::PrivacyPolicyUrl() {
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

} // namespace Tavrelo::Game

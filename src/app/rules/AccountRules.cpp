/*
 * Answers which social accounts the player's record holds, pays the ruby reward for connecting
 * one, and decides when an upload of the player's data is due. The model keeps platforms and
 * accounts in two separate lists: the first answers whether a platform is bound, the second yields
 * the user behind it, so a removal has to clear both.
 */
#include "app/rules/AccountRules.h"

#include "app/rules/AppContext.h"
#include "app/rules/TrackingUtil.h"
#include "device/PlayGames.h"
#include "device/Settings.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

constexpr double UPLOAD_INTERVAL_SECONDS = 300;

} // namespace

bool AccountRules::IsBindedToAnySNSPlatform() {
    return !Model().BindedSNSPlantforms().empty();
}

bool AccountRules::HasBindedSNSPlatform(SNSPlatform platform) {
    return std::ranges::count(Model().BindedSNSPlantforms(), platform) > 0;
}

std::optional<SNSUserModel> AccountRules::GetSNSUserModel(SNSPlatform platform) {
    const std::vector<SNSUserModel>& accounts = Model().BindedSNSUsers();
    const auto found = std::ranges::find(accounts, platform, &SNSUserModel::snsPlatform);
    return found == accounts.end() ? std::nullopt : std::optional(*found);
}

void AccountRules::RemoveBindedSNSPlatform(SNSPlatform platform) {
    std::erase(Model().BindedSNSPlantforms(), platform);
    std::erase_if(Model().BindedSNSUsers(),
                  [platform](const SNSUserModel& account) { return account.snsPlatform == platform; });
}

void AccountRules::CheckThenRewardForAccountConnect(SNSPlatform platform) {
    // The exchange sets the mark and returns its old value, so a second call for the platform
    // leaves before it pays. Unbinding does not clear the mark, and binding again earns nothing.
    if (std::exchange(Model().HasBindedPlatform[platform], true)) {
        return;
    }
    const CustomDouble rubies = AppContext::RUBY_REWARD_FOR_ACCOUNT_CONNECT;
    User().EarnCurrency(CurrencyType::Ruby, rubies);
    TrackingUtil::TrackEconomyTransactions("Connect_account_bonus", CurrencyPriceModel(0, rubies, 0),
                                           "Setting");
}

void AccountRules::OnSignOutGooglePlay() {
    Device::Service<Device::PlayGames>().SignOut();
    // Stays set until BindAccount clears it, when a Google Play account is next bound.
    Model().IsCloseAutoLoginSNSPlatform = true;
    AppContext::Instance().PerformSNSLogout(SNSPlatform::GooglePlay);
}

bool AccountRules::IsNeededUploadData() {
    const TimeSpan sinceBackup = AppContext::UtcNow() - Model().BackupTimeServerUTC.ToUniversalTime();
    // All three conditions must hold; an age of exactly 300 seconds is still too young, 301 is
    // enough.
    return AppContext::Instance().IsNormalMode() &&
           Device::Settings::Current().network == Device::Network::LocalArea &&
           sinceBackup.TotalSeconds() > UPLOAD_INTERVAL_SECONDS;
}

} // namespace Tavrelo::Game

#include "device/desktop/SimulatedAccounts.h"

#include "device/AccountService.h"
#include "device/Settings.h"
#include "device/SimulatedSheets.h"
#include "device/desktop/PhoneLanguage.h"
#include "engine/core/Clock.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <unistd.h>

// Each pretend account is a key pair, as an account service holds a credential for each account. The keys
// stay in the desktop user's accounts folder, which only they may read; a phone's data folder, its logs and
// its saves never hold them.
namespace Tavrelo::Device {
namespace {

constexpr std::array<std::string_view, 3> SERVICES{"taptap", "facebook", "googleplay"};

bool IsSimulatedAccountName(std::string_view name) {
    return std::ranges::any_of(SERVICES, [&](std::string_view service) {
        return std::ranges::any_of(SIMULATED_PEOPLE, [&](std::string_view person) {
            return name == fmt::format("{}-{}", service, person);
        });
    });
}

Path KeyFile(std::string_view name) {
    return AccountsFolder() / fmt::format("{}.key", name);
}

std::optional<std::string> ReadKey(std::string_view name) {
    std::optional<std::string> key = Files::Read(KeyFile(name));
    if (key && key->size() != Crypto::KEY_BYTES) {
        Log::Warning("The pretend account {} is damaged; its sign-in fails until {} is removed", name,
                     KeyFile(name).string());
        return std::nullopt;
    }
    return key;
}

// A key is never replaced, since the account's id is its own: of two phones that make one at once, the first
// to finish wins, and the other takes it.
std::optional<std::string> ReadOrMakeKey(std::string_view name) {
    const Path file = KeyFile(name);
    if (Files::Exists(file)) {
        return ReadKey(name);
    }
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all, failure);
    const Path made = Path(file).concat(fmt::format(".{}.new", Crypto::ToHex(Crypto::RandomBytes(8))));
    const bool isMade = Files::Write(made, Crypto::RandomBytes(Crypto::KEY_BYTES));
    const bool isKept = isMade && (link(made.c_str(), file.c_str()) == 0 || errno == EEXIST);
    std::filesystem::remove(made, failure);
    if (!isKept) {
        Log::Warning("The pretend account {} cannot be kept in {}", name, file.parent_path().string());
        return std::nullopt;
    }
    return ReadKey(name);
}

// Whether the account's key is there to sign with, without a word to the log.
bool HasSoundKey(std::string_view name) {
    std::error_code failure;
    return std::filesystem::file_size(KeyFile(name), failure) == Crypto::KEY_BYTES && !failure;
}

// The service tells the player itself that the sign-in did not work; the game hears only that nobody signed
// in.
void ShowSignInFailed(const std::string& service) {
    SimulatedSheets::Instance().Show(
        {.title = service + " sign-in failed",
         .lines = {ReplaceAll(InPhoneLanguage("Signing in to {0} did not work. Please try again."), "{0}",
                              service)},
         .outcomes = {{"OK", [] {}, InPhoneLanguage("OK")}},
         .heading = ReplaceAll(InPhoneLanguage("{0} sign-in"), "{0}", service)});
}

class SimulatedAccountService : public AccountService {
public:
    std::optional<AccountProof> Prove(AccountClaim claim) override {
        const size_t fingerprintStart = claim.accountId.rfind('-');
        const std::string name = claim.accountId.substr(0, fingerprintStart);
        const std::optional<std::string> key =
            fingerprintStart != std::string::npos && IsSimulatedAccountName(name) ? ReadKey(name)
                                                                                  : std::nullopt;
        if (!key || !IsAccountOfKey(claim.accountId, Crypto::Ed25519PublicKey(*key))) {
            return std::nullopt;
        }
        // The server takes each proof once, and the same claim signed in the same second would be the same
        // proof: a request sent again after a lost answer must carry one of its own.
        claim.unixSeconds = std::max(Clock::UtcNow().ToUnixMilliseconds() / 1000, m_lastSeconds + 1);
        m_lastSeconds = claim.unixSeconds;
        return AccountProof{Crypto::Ed25519PublicKey(*key), claim.unixSeconds,
                            Crypto::SignEd25519(*key, claim.Statement())};
    }

private:
    std::int64_t m_lastSeconds = 0;
};

} // namespace

std::string SimulatedAccountId(std::string_view service, std::string_view person) {
    const std::string name = fmt::format("{}-{}", service, person);
    const std::optional<std::string> key = person.empty() ? std::nullopt : ReadOrMakeKey(name);
    return key ? AccountIdOfKey(name, Crypto::Ed25519PublicKey(*key)) : "";
}

void ShowSignInSheet(const std::string& service,
                     std::function<void(const std::string& person, bool cancelled)> onChosen) {
    SimulatedSheet sheet{
        .title = service + " sign-in",
        .lines = {InPhoneLanguage("Choose a pretend account."),
                  InPhoneLanguage("The same name is the same account on each of your phones.")},
        .heading = ReplaceAll(InPhoneLanguage("{0} sign-in"), "{0}", service)};
    std::string serviceKey = ToLower(service);
    std::erase(serviceKey, ' ');
    for (const std::string_view person : SIMULATED_PEOPLE) {
        sheet.outcomes.push_back({std::string(person), [=] {
                                      onChosen(std::string(person), false);
                                      if (!HasSoundKey(fmt::format("{}-{}", serviceKey, person))) {
                                          ShowSignInFailed(service);
                                      }
                                  }});
    }
    sheet.outcomes.push_back({"Fail",
                              [=] {
                                  onChosen("", false);
                                  ShowSignInFailed(service);
                              },
                              InPhoneLanguage("Fail")});
    sheet.outcomes.push_back({"Cancel", [=] { onChosen("", true); }, InPhoneLanguage("Cancel")});
    SimulatedSheets::Instance().Show(std::move(sheet));
}

std::unique_ptr<AccountService> AccountService::Create() {
    return std::make_unique<SimulatedAccountService>();
}

} // namespace Tavrelo::Device

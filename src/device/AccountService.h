#pragma once

#include <optional>
#include <string>

#include "device/Services.h"
#include "engine/core/AccountClaim.h"

namespace Tavrelo::Device {

// What the account service gives the game to show its server that this phone holds an account.
struct AccountProof {
    // Raw bytes; the account's id ends with the fingerprint of this key.
    std::string publicKey;
    // The claim's time, which the service chose.
    std::int64_t unixSeconds = 0;
    // Of the claim's statement.
    std::string signature;
};

// The phone's account service, which vouches for the accounts that its sign-ins give, as a social network's
// sign-in issues a token that the game's server checks.
class AccountService {
public:
    static std::unique_ptr<AccountService> Create();
    virtual ~AccountService() = default;

    // Signs the claim, made now, for an account that this phone holds; none for any other.
    virtual std::optional<AccountProof> Prove(AccountClaim claim) = 0;
};

} // namespace Tavrelo::Device

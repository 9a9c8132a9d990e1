#include "engine/core/AccountClaim.h"

#include "engine/core/Crypto.h"
#include "engine/core/Json.h"

namespace Tavrelo {
namespace {

// 96 bits: no key can be found to match another's in any time that matters.
constexpr size_t FINGERPRINT_DIGITS = 24;
constexpr std::string_view STATEMENT_KIND = "lumfern account proof 1";

} // namespace

std::string AccountClaim::Statement() const {
    return Json::Array({STATEMENT_KIND, purpose, service, accountId, deviceId, unixSeconds}).Dump();
}

std::string KeyFingerprint(std::string_view publicKey) {
    return Crypto::Sha256Hex(publicKey).substr(0, FINGERPRINT_DIGITS);
}

std::string AccountIdOfKey(std::string_view name, std::string_view publicKey) {
    return std::string(name) + "-" + KeyFingerprint(publicKey);
}

bool IsAccountOfKey(std::string_view accountId, std::string_view publicKey) {
    return accountId.size() > FINGERPRINT_DIGITS + 1 && accountId.ends_with("-" + KeyFingerprint(publicKey));
}

bool HasKeyFingerprint(std::string_view accountId) {
    if (accountId.size() <= FINGERPRINT_DIGITS + 1 ||
        accountId[accountId.size() - FINGERPRINT_DIGITS - 1] != '-') {
        return false;
    }
    return accountId.substr(accountId.size() - FINGERPRINT_DIGITS).find_first_not_of("0123456789abcdef") ==
           std::string_view::npos;
}

} // namespace Tavrelo

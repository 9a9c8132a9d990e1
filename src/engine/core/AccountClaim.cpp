/*
 * Builds the text that an account proof signs, and ties account ids to public keys. An id ends
 * with a dash and the first 24 hexadecimal digits of the key's SHA-256, which IsAccountOfKey works
 * out again from the key, while HasKeyFingerprint looks at the form alone.
 */
#include "engine/core/AccountClaim.h"

#include "engine/core/Crypto.h"
#include "engine/core/Json.h"

namespace Tavrelo {
namespace {

// 96 bits: no key can be found to match another's in any time that matters.
constexpr size_t FINGERPRINT_DIGITS = 24;
// The first form named no server, so that a proof made for one server served at any other.
constexpr std::string_view STATEMENT_KIND = "lumfern account proof 2";

} // namespace

std::string AccountClaim::Statement() const {
    // The order of the parts is itself signed, so signer and checker must build the same list.
    return Json::Array({STATEMENT_KIND, purpose, service, accountId, deviceId, unixSeconds, server, edition})
        .Dump();
}

std::string CanonicalServer(std::string_view url) {
    while (url.ends_with('/')) {
        url.remove_suffix(1);
    }
    const size_t hostStart = url.find("://");
    // The search starts behind the scheme's own slashes. The path found there keeps its case,
    // since case can matter in a path.
    const size_t pathStart = url.find('/', hostStart == std::string_view::npos ? 0 : hostStart + 3);
    std::string canonical(url);
    const size_t lowerEnd = pathStart == std::string_view::npos ? canonical.size() : pathStart;
    std::transform(canonical.begin(), canonical.begin() + static_cast<std::ptrdiff_t>(lowerEnd),
                   canonical.begin(),
                   [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter + 32 : letter; });
    return canonical;
}

std::string KeyFingerprint(std::string_view publicKey) {
    return Crypto::Sha256Hex(publicKey).substr(0, FINGERPRINT_DIGITS);
}

std::string AccountIdOfKey(std::string_view name, std::string_view publicKey) {
    return std::string(name) + "-" + KeyFingerprint(publicKey);
}

bool IsAccountOfKey(std::string_view accountId, std::string_view publicKey) {
    // At least 26 characters: 24 digits, the dash and a name of one or more.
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

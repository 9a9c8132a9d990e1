#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavrelo {

// What a phone's account service signs so that a server can tell that the phone holds one of its accounts,
// as a sign-in service vouches for its accounts to the games that use it. An account's id ends with the
// fingerprint of its public key, so that the id can be neither guessed nor spoken for by another key.
struct AccountClaim {
    // What the server is asked to do with the account: the path of the request.
    std::string purpose;
    std::string service;
    std::string accountId;
    // The phone that asks, so that a proof overheard cannot serve another.
    std::string deviceId;
    std::int64_t unixSeconds = 0;
    // The server that the proof is for, as CanonicalServer gives its address, and the game's edition, so that
    // a server that was shown the proof can take it nowhere else.
    std::string server;
    std::string edition;

    // The bytes that are signed, which tell each part from the next whatever it holds.
    std::string Statement() const;
};

// A server's address as proofs name it: the scheme and host in lower case, without the slashes at its end.
std::string CanonicalServer(std::string_view url);

// Of a public key: lower-case hexadecimal.
std::string KeyFingerprint(std::string_view publicKey);
// An account's id is "<anything>-<fingerprint>".
std::string AccountIdOfKey(std::string_view name, std::string_view publicKey);
bool IsAccountOfKey(std::string_view accountId, std::string_view publicKey);
// Whether the id ends as one of a key would, whichever key it is.
bool HasKeyFingerprint(std::string_view accountId);

} // namespace Tavrelo

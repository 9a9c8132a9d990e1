#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests, ciphers and signatures. Strings hold raw bytes unless a name says otherwise.
namespace Tavrelo::Crypto {

inline constexpr size_t KEY_BYTES = 32;

std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view hex);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// From the system's source, whatever the game's seed: for keys and tokens.
std::string RandomBytes(size_t count);
// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
// Raw bytes.
std::string HmacSha256(std::string_view key, std::string_view message);

// AES-256-GCM with a fresh nonce. Open gives none for another key or for altered bytes.
std::string Seal(std::string_view key, std::string_view plain);
std::optional<std::string> Open(std::string_view key, std::string_view sealed);

// Keys are their 32 raw bytes; a private key is drawn with RandomBytes(KEY_BYTES). A key of small order
// verifies nothing.
bool IsSmallOrderEd25519Key(std::string_view publicKey);
bool VerifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature);
std::string Ed25519PublicKey(std::string_view privateKey);
std::string SignEd25519(std::string_view privateKey, std::string_view message);

} // namespace Tavrelo::Crypto

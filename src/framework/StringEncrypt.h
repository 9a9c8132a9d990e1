#pragma once

#include <optional>
#include <string>
#include <string_view>

// Old ciphers and digests, for talking to peers that use them. They protect nothing.
namespace Tavrelo::Framework::StringEncrypt {

// The initialisation vector: the key "des_iv" of the configuration, in hex, or else eight zero bytes.
std::string Keys();

// DES in CBC mode, keyed by the first eight characters; the cipher text is Base64. None on any failure.
std::optional<std::string> EncryptDES(std::string_view text, std::string_view key);
std::optional<std::string> DecryptDES(std::string_view base64, std::string_view key);

// Lower-case hex of the text in that character set. Throws for a set that is unknown.
std::string GetMD5_32(std::string_view text, const std::string& characterSet);
// The middle eight bytes, in upper-case hex.
std::string GetMd5_16(std::string_view text);

} // namespace Tavrelo::Framework::StringEncrypt

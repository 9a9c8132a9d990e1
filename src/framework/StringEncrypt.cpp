/*
 * Encrypts text to Base64 and back with DES in CBC mode, and makes MD5 digests. Both directions
 * pass through RunDes, which takes the key from the caller and asks Keys for the vector on every
 * call, so both ends need the same setting. Cipher failures come back as an empty optional, while
 * an unknown character set throws.
 */
#include "framework/StringEncrypt.h"

#include "device/Settings.h"
#include "engine/core/Crypto.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <openssl/evp.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>

namespace Tavrelo::Framework::StringEncrypt {

namespace {

constexpr size_t DES_BLOCK_BYTES = 8;

const unsigned char* AsBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> RunDes(bool encrypt, std::string_view input, std::string_view keyText) {
    // A longer key is cut, so twelve characters work as their first eight; a shorter one stays
    // short and is refused below.
    const std::string_view key = keyText.substr(0, DES_BLOCK_BYTES);
    const std::string vector = Keys();
    // Eight characters make eight bytes only when they are all ASCII.
    const bool ascii = std::ranges::all_of(key, [](unsigned char byte) { return byte < 0x80; });
    if (key.size() != DES_BLOCK_BYTES || !ascii || vector.size() != DES_BLOCK_BYTES) {
        return std::nullopt;
    }
    // OpenSSL no longer offers single DES by default; triple DES with one key three times is the same cipher.
    const std::string tripleKey = fmt::format("{0}{0}{0}", key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Padding adds one to eight bytes when encrypting: 5 bytes become 8, and 8 become 16. One
    // spare block therefore always suffices.
    std::string output(input.size() + DES_BLOCK_BYTES, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int length = 0;
    int lastLength = 0;
    const bool succeeded =
        EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, AsBytes(tripleKey), AsBytes(vector),
                          encrypt) &&
        EVP_CipherUpdate(cipher.get(), out, &length, AsBytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), out + length, &lastLength);
    // The buffer is longer than the result, so it is cut to the bytes written by both steps.
    return succeeded ? std::optional(output.substr(0, length + lastLength)) : std::nullopt;
}

} // namespace

std::string Keys() {
    const std::string configured = Device::Settings::Current().Key("des_iv");
    return configured.empty() ? std::string(DES_BLOCK_BYTES, '\0') : Crypto::FromHex(configured).value_or("");
}

std::optional<std::string> EncryptDES(std::string_view text, std::string_view key) {
    const std::optional<std::string> bytes = RunDes(true, text, key);
    return bytes ? std::optional(Crypto::ToBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> DecryptDES(std::string_view base64, std::string_view key) {
    const std::optional<std::string> bytes = Crypto::FromBase64(base64);
    std::optional<std::string> text = bytes ? RunDes(false, *bytes, key) : std::nullopt;
    // Bad Base64 and a failed decryption end alike, with one log line and no text.
    if (!text) {
        Log::Info("catch");
    }
    return text;
}

std::string GetMD5_32(std::string_view text, const std::string& characterSet) {
    constexpr size_t MOST_BYTES_PER_CHARACTER = 8;
    // The size counts UTF-8 bytes, never fewer than the characters; the extra one leaves room even
    // for empty text.
    std::string encoded((text.size() + 1) * MOST_BYTES_PER_CHARACTER, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int length =
        ucnv_convert(characterSet.c_str(), "UTF-8", encoded.data(), static_cast<int>(encoded.size()),
                     text.data(), static_cast<int>(text.size()), &status);
    if (U_FAILURE(status)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a known character set", characterSet));
    }
    encoded.resize(length);
    return Crypto::Md5Hex(encoded);
}

std::string GetMd5_16(std::string_view text) {
    // Drops eight digits at each end of the 32. Unlike GetMD5_32, it hashes the bytes as they
    // come.
    return ToUpper(Crypto::Md5Hex(text).substr(8, 16));
}

} // namespace Tavrelo::Framework::StringEncrypt

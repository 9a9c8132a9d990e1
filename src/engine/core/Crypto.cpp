/*
 * Wraps OpenSSL's digests, random bytes, AES-256-GCM and Ed25519 behind strings that hold raw
 * bytes, with hexadecimal and Base64 to write them as text. Seal and Open both go through
 * RunCipher and share one layout: nonce, tag, encrypted text. Input that cannot be decoded, opened
 * or verified is answered with none or false, while a failure to make something is thrown.
 */
#include "engine/core/Crypto.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace Tavrelo::Crypto {
namespace {

constexpr size_t NONCE_BYTES = 12;
constexpr size_t TAG_BYTES = 16;

// Frees an OpenSSL object with the function given beside it, on every way out, a throw included. A
// null from OpenSSL is held as null and not freed.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

Owned<EVP_PKEY> PrivateEd25519Key(std::string_view privateKey) {
    Owned<EVP_PKEY> key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, Bytes(privateKey), privateKey.size()),
        EVP_PKEY_free);
    if (!key) {
        throw std::runtime_error("The private key is malformed");
    }
    return key;
}

std::string DigestHex(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), nullptr, kind, nullptr)) {
        throw std::runtime_error("The digest could not be computed");
    }
    return ToHex(digest);
}

// Encrypting fills in the tag; decrypting checks it.
std::optional<std::string> RunCipher(bool encrypt, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag) {
    const Owned<EVP_CIPHER_CTX> owned(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owned.get();
    std::string output(input.size(), '\0');
    int length = 0;
    // The steps stop at the first that fails. The key's length comes first, as OpenSSL takes a
    // bare pointer and reads a whole key from it. When decrypting, the tag must be set before the
    // final step, which compares it; when encrypting, it exists only after that step. The update
    // writes as many bytes as it reads, so the output needs no room to spare.
    const bool ok =
        key.size() == KEY_BYTES &&
        EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypt) &&
        EVP_CipherUpdate(cipher, WritableBytes(output), &length, Bytes(input),
                         static_cast<int>(input.size())) &&
        (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data())) &&
        EVP_CipherFinal_ex(cipher, WritableBytes(output) + length, &length) &&
        (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag.data()));
    // The update has already written decrypted bytes when the tag proves wrong; they are not given
    // out.
    return ok ? std::optional(output) : std::nullopt;
}

} // namespace

std::string ToHex(std::string_view bytes) {
    // Read as unsigned, each byte gives two digits: 0x0a gives 0a and 0xff gives ff.
    return fmt::format("{:02x}", fmt::join(Bytes(bytes), Bytes(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(std::string_view hex) {
    std::string bytes;
    // Goes on while a whole pair is left. A digit left over at the end gives none, and an empty
    // text gives empty bytes.
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        unsigned char byte = 0;
        if (std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr != hex.data() + 2) {
            return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return hex.empty() ? std::optional(bytes) : std::nullopt;
}

std::string ToBase64(std::string_view bytes) {
    // Each 3 bytes begun take 4 characters, and EVP_EncodeBlock adds an ending zero: 4 bytes need
    // 8 + 1, and the resize then cuts the text to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes: TQ== gives 3, of which 1 is real. It gives -1
    // for text it cannot decode, which is below any padding and so gives none.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (length < padding) {
        return std::nullopt;
    }
    return bytes.substr(0, length - padding);
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system gave no random bytes");
    }
    return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The time taken does not tell where the first difference lies; a difference in length shows
    // at once.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(EVP_md5(), bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(EVP_sha256(), bytes);
}

std::string Seal(std::string_view key, std::string_view plain) {
    // GCM must not meet the same nonce twice under one key, so each text gets a new one. It is no
    // secret and travels in front, followed by the tag: 5 bytes are sealed into 12 + 16 + 5 = 33.
    const std::string nonce = RandomBytes(NONCE_BYTES);
    std::string tag(TAG_BYTES, '\0');
    const std::optional<std::string> encrypted = RunCipher(true, key, nonce, plain, tag);
    if (!encrypted) {
        throw std::runtime_error("The text could not be encrypted");
    }
    return nonce + tag + *encrypted;
}

std::optional<std::string> Open(std::string_view key, std::string_view sealed) {
    // Below 28 bytes there is no room for the nonce and the tag. A wrong key or a changed byte is
    // found later, by the tag.
    if (sealed.size() < NONCE_BYTES + TAG_BYTES) {
        return std::nullopt;
    }
    std::string tag(sealed.substr(NONCE_BYTES, TAG_BYTES));
    return RunCipher(false, key, sealed.substr(0, NONCE_BYTES), sealed.substr(NONCE_BYTES + TAG_BYTES), tag);
}

// A key of small order lets anyone make a signature that it verifies, whatever the message: the points of
// orders 1, 2, 4 and 8, by the y that their encodings hold, whether canonical (below p) or not, and with
// either sign of x.
bool IsSmallOrderEd25519Key(std::string_view publicKey) {
    static constexpr std::array<std::array<unsigned char, 32>, 7> SMALL_ORDER_Y{{
        {0x00},
        {0x01},
        {0x26, 0xe8, 0x95, 0x8f, 0xc2, 0xb2, 0x27, 0xb0, 0x45, 0xc3, 0xf4, 0x89, 0xf2, 0xef, 0x98, 0xf0,
         0xd5, 0xdf, 0xac, 0x05, 0xd3, 0xc6, 0x33, 0x39, 0xb1, 0x38, 0x02, 0x88, 0x6d, 0x53, 0xfc, 0x05},
        {0xc7, 0x17, 0x6a, 0x70, 0x3d, 0x4d, 0xd8, 0x4f, 0xba, 0x3c, 0x0b, 0x76, 0x0d, 0x10, 0x67, 0x0f,
         0x2a, 0x20, 0x53, 0xfa, 0x2c, 0x39, 0xcc, 0xc6, 0x4e, 0xc7, 0xfd, 0x77, 0x92, 0xac, 0x03, 0x7a},
        {0xec, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
         0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
        {0xed, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
         0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
        {0xee, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
         0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
    }};
    // A key of another length is not judged here; OpenSSL refuses it when VerifyEd25519 makes the
    // key.
    if (publicKey.size() != KEY_BYTES) {
        return false;
    }
    return std::ranges::any_of(SMALL_ORDER_Y, [&](const auto& y) {
        const auto byte = [&](size_t at) { return static_cast<unsigned char>(publicKey[at]); };
        for (size_t at = 0; at + 1 < KEY_BYTES; ++at) {
            if (byte(at) != y[at]) {
                return false;
            }
        }
        // The top bit of the last byte is the sign of x, which is left out of the comparison.
        return (byte(KEY_BYTES - 1) & 0x7f) == y[KEY_BYTES - 1];
    });
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    // Room for the longest digest, cut below to the 32 bytes of SHA-256. The result is raw bytes,
    // not hexadecimal.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(message), message.size(),
              WritableBytes(digest), &length)) {
        throw std::runtime_error("The message could not be authenticated");
    }
    digest.resize(length);
    return digest;
}

bool VerifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature) {
    if (IsSmallOrderEd25519Key(publicKey)) {
        return false;
    }
    const Owned<EVP_PKEY> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, Bytes(publicKey), publicKey.size()),
        EVP_PKEY_free);
    const Owned<EVP_MD_CTX> verifier(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so no digest is named. Verifying gives 1 for a match and 0 or
    // less otherwise, so anything but 1 is refused.
    return key && EVP_DigestVerifyInit(verifier.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(verifier.get(), Bytes(signature), signature.size(), Bytes(message),
                            message.size()) == 1;
}

std::string Ed25519PublicKey(std::string_view privateKey) {
    const Owned<EVP_PKEY> key = PrivateEd25519Key(privateKey);
    std::string publicKey(KEY_BYTES, '\0');
    size_t length = publicKey.size();
    if (EVP_PKEY_get_raw_public_key(key.get(), WritableBytes(publicKey), &length) != 1 ||
        length != KEY_BYTES) {
        throw std::runtime_error("The public key could not be derived");
    }
    return publicKey;
}

std::string SignEd25519(std::string_view privateKey, std::string_view message) {
    constexpr size_t SIGNATURE_BYTES = 64;
    const Owned<EVP_PKEY> key = PrivateEd25519Key(privateKey);
    const Owned<EVP_MD_CTX> signer(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(SIGNATURE_BYTES, '\0');
    size_t length = signature.size();
    // Signed in one call, as Ed25519 needs the whole message at once. The same key and message
    // give the same signature again.
    if (EVP_DigestSignInit(signer.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(signer.get(), WritableBytes(signature), &length, Bytes(message), message.size()) !=
            1) {
        throw std::runtime_error("The message could not be signed");
    }
    return signature;
}

} // namespace Tavrelo::Crypto

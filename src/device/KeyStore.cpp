/*
 * Returns a stored key only if it has the requested length; otherwise new random bytes replace it.
 */
#include "device/KeyStore.h"

#include "engine/core/Crypto.h"

namespace Tavrelo::Device {

std::string KeyStore::SecretKey(const std::string& name, std::size_t bytes) {
    std::optional<std::string> key = Read(name);
    if (!key || key->size() != bytes) {
        key = Crypto::RandomBytes(bytes);
        Write(name, *key);
    }
    return *key;
}

} // namespace Tavrelo::Device

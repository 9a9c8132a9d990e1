#pragma once

#include <optional>
#include <string>

#include "device/Services.h"

namespace Tavrelo::Device {

// The phone's protected store for keys and credentials. Values are bytes, not necessarily text.
class KeyStore {
public:
    static std::unique_ptr<KeyStore> Create();
    virtual ~KeyStore() = default;

    virtual std::optional<std::string> Read(const std::string& name) = 0;
    // False when the value lasts only until the game ends, as the store could not keep it.
    virtual bool Write(const std::string& name, const std::string& value) = 0;
    virtual void Remove(const std::string& name) = 0;

    // The secret key of that name, drawn and stored on first use.
    std::string SecretKey(const std::string& name, std::size_t bytes = 32);
};

} // namespace Tavrelo::Device

#pragma once

#include <memory>

namespace Tavrelo::Framework::ObjectCopier {

// A record that shares nothing with the original, provided that its fields are values.
template <typename T>
std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& record) {
    return record ? std::make_shared<T>(*record) : nullptr;
}

} // namespace Tavrelo::Framework::ObjectCopier

#pragma once

#include "framework/ObjectCopier.h"
#include "framework/StaticRandom.h"

#include <memory>
#include <vector>

// Helpers on lists. Where a list is empty they give the element type's zero value.
namespace Tavrelo::Framework::EnumerableExtension {

using Framework::PickRandom;

template <typename T>
T GetLast(const std::vector<T>& list) {
    return list.empty() ? T() : list.back();
}

template <typename T>
T RemoveLast(std::vector<T>& list) {
    T last = GetLast(list);
    if (!list.empty()) {
        list.pop_back();
    }
    return last;
}

template <typename T>
std::vector<std::shared_ptr<T>> Clone(const std::vector<std::shared_ptr<T>>& records) {
    std::vector<std::shared_ptr<T>> copies;
    for (const std::shared_ptr<T>& record : records) {
        copies.push_back(ObjectCopier::DeepClone(record));
    }
    return copies;
}

// Null stands for no array, which equals only itself.
template <typename T>
bool ArraysEqual(const std::vector<T>* first, const std::vector<T>* second) {
    return first == second || (first && second && *first == *second);
}

} // namespace Tavrelo::Framework::EnumerableExtension

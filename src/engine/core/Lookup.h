#pragma once

#include <algorithm>

namespace Tavrelo {

// The first row of a table whose member equals the value, or null: FindRow(rows, &Row::id, "07").
template <typename Rows, typename Member, typename Key>
auto FindRow(Rows& rows, Member member, const Key& value) -> decltype(&*rows.begin()) {
    const auto found = std::ranges::find(rows, value, member);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace Tavrelo

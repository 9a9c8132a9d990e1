/*
 * Compares and hashes texts by their Unicode case folding, leaving the originals untouched.
 */
#include "framework/StringComparerIgnoreCase.h"

#include <unicode/unistr.h>

namespace Tavrelo::Framework {

namespace {

icu::UnicodeString CaseFolded(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text).foldCase();
}

} // namespace

bool StringComparerIgnoreCase::operator()(std::string_view first, std::string_view second) const {
    return CaseFolded(first) == CaseFolded(second);
}

size_t StringComparerIgnoreCase::operator()(std::string_view text) const {
    // The hash must fold exactly as the equality does, or equal keys could land in different
    // buckets.
    return static_cast<size_t>(CaseFolded(text).hashCode());
}

} // namespace Tavrelo::Framework

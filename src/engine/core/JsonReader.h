#pragma once

#include "engine/core/Json.h"

// The reading of JSON text, and what the writer shares with it.
namespace Tavrelo {

// Strict JSON, as Json::Parse reads it. Throws JsonError.
Json ParseJsonText(std::string_view text);

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0: no overlong forms, surrogates or
// code points beyond U+10FFFF.
size_t Utf8SequenceLength(const char* at, const char* end);

// A byte that a JSON string holds as it is.
bool IsPlainInString(char letter);
// The first byte from `at` on that is not.
const char* SkipPlainInString(const char* at, const char* end);

} // namespace Tavrelo

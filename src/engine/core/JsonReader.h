#pragma once

#include "engine/core/Json.h"

#include <span>

// The reading of JSON text, and what the writer shares with it.
namespace Tavrelo {

// Strict JSON, as Json::Parse reads it. Throws JsonError. `isAsDumped`, if given, tells whether Dump would
// write the very text back.
Json ParseJsonText(std::string_view text, bool* isAsDumped = nullptr);

// As ParseJsonText, but of a top-level object only the members named are built; the rest is checked alike.
Json ParseJsonMembers(std::string_view text, std::span<const std::string_view> wanted, bool& isAsDumped);

// The shortest digits that read back as the same finite double, as Dump writes them. Gives their end.
char* WriteDoubleDigits(char* first, char* last, double number);

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0: no overlong forms, surrogates or
// code points beyond U+10FFFF.
size_t Utf8SequenceLength(const char* at, const char* end);

// A byte that a JSON string holds as it is.
bool IsPlainInString(char letter);
// The first byte from `at` on that is not.
const char* SkipPlainInString(const char* at, const char* end);

} // namespace Tavrelo

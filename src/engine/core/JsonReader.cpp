/*
 * Turns JSON text into a Json tree by recursive descent, and works out alongside whether Dump
 * would give the same bytes back. Each parse call makes its own reader, whose single cursor moves
 * forward through the text; a method starts where the last one stopped, and a fault throws with
 * the cursor's offset. When names are given, a second set of methods passes over unwanted values
 * under the same grammar without building them. Spellings that Dump would not use clear a shared
 * flag, which means something only once the whole document is read.
 */
#include "engine/core/JsonReader.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>

namespace Tavrelo {
namespace {

// Keeps a hostile text from exhausting the stack.
constexpr size_t MAX_JSON_DEPTH = 100;

// Expects a code point up to 0x10FFFF that is no surrogate, which ReadEscape has seen to. For
// example 0xE9 takes the second branch: 0xC0 | 3 and 0x80 | 0x29 give the bytes C3 A9.
void AppendUtf8(std::string& out, std::uint32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Finds the members of a long object by their keys, which it does not copy: each slot holds a member's place
// plus one, or zero.
class MemberIndex {
public:
    // The place of the member with that key. If there is none, the key is taken to be the next member's.
    size_t FindOrAdd(const Json::Members& members, std::string_view key) {
        // A new or cleared index has no slots, so its first lookup comes through here and takes in
        // the members already present. Growing at half full leaves an empty slot for the probe
        // below to stop at. With 16 members, 34 > 0 asks for bit_ceil(68) = 128 slots, which last
        // until there are 64 members.
        if ((members.size() + 1) * 2 > m_slots.size()) {
            Rebuild(members, std::bit_ceil((members.size() + 1) * 4));
        }
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = std::hash<std::string_view>()(key) & mask;; slot = (slot + 1) & mask) {
            if (m_slots[slot] == 0) {
                // The slot names a member that does not exist yet, so the caller must append it
                // before the next lookup; otherwise the comparison below would read past the end
                // of the members.
                m_slots[slot] = static_cast<std::uint32_t>(members.size() + 1);
                return members.size();
            }
            if (members[m_slots[slot] - 1].first == key) {
                return m_slots[slot] - 1;
            }
        }
    }

    void Clear() { m_slots.clear(); }

private:
    // Keys are not compared here, because the members already have distinct keys. The slot count
    // must be a power of two for the mask to wrap the probe.
    void Rebuild(const Json::Members& members, size_t slots) {
        m_slots.assign(slots, 0);
        for (size_t place = 0; place < members.size(); ++place) {
            size_t slot = std::hash<std::string_view>()(members[place].first) & (slots - 1);
            while (m_slots[slot] != 0) {
                slot = (slot + 1) & (slots - 1);
            }
            m_slots[slot] = static_cast<std::uint32_t>(place + 1);
        }
    }

    std::vector<std::uint32_t> m_slots;
};

// Reads strict JSON in one pass, building each value in place. A key that comes twice keeps its first place
// and takes its last value, as Set does. A long object indexes its keys, so that a table of thousands of
// texts is not searched once for each of them. A leading byte order mark is passed over.
class JsonReader {
public:
    // With names, a top-level object keeps only those members, and the rest is checked but not built.
    explicit JsonReader(std::string_view text, const std::span<const std::string_view>* wanted = nullptr)
        : m_begin(text.data()), m_at(text.data()), m_end(text.data() + text.size()), m_wanted(wanted) {}

    Json ReadDocument() {
        // Dump writes no byte order mark, so a text that has one cannot come back the same.
        if (std::string_view(m_at, m_end).starts_with("\xEF\xBB\xBF")) {
            m_at += 3;
            m_isAsDumped = false;
        }
        Json value = ReadValue(0);
        SkipSpace();
        if (m_at != m_end) {
            Fail("has more after its value");
        }
        return value;
    }

    // Whether Dump gives back the very text that was read.
    bool IsAsDumped() const { return m_isAsDumped; }

private:
    // Below this many members a search costs less than an index.
    static constexpr size_t INDEXED_MEMBERS = 16;

    [[noreturn]] void Fail(std::string_view problem) const {
        throw JsonError(fmt::format("JSON {} at byte {}", problem, m_at - m_begin));
    }

    // Compact output has no space between tokens, so passing over even one byte here clears the
    // flag.
    void SkipSpace() {
        const char* start = m_at;
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t')) {
            ++m_at;
        }
        m_isAsDumped &= m_at == start;
    }

    // Passes over the letter, which must come next.
    void Take(char letter, std::string_view problem) {
        SkipSpace();
        if (m_at == m_end || *m_at != letter) {
            Fail(problem);
        }
        ++m_at;
    }

    // The depth is that of the value itself, 0 for the document. Names apply to a top-level object
    // alone: a top-level array is built in full. A byte that starts no other kind goes to
    // ReadNumber, which refuses it unless a number follows.
    Json ReadValue(size_t depth) {
        SkipSpace();
        if (m_at == m_end) {
            Fail("ends too early");
        }
        switch (*m_at) {
        case '{':
            return depth == 0 && m_wanted ? ReadWantedMembers() : ReadObject(depth);
        case '[':
            return ReadArray(depth);
        case '"':
            ++m_at;
            return ReadString();
        case 't':
            return ReadWord("true", true);
        case 'f':
            return ReadWord("false", false);
        case 'n':
            return ReadWord("null", {});
        default:
            return ReadNumber();
        }
    }

    // What follows the word is left to the caller: "truex" passes here, and then the x is refused
    // as neither a separator nor the end of the text.
    Json ReadWord(std::string_view word, Json value) {
        if (!std::string_view(m_at, m_end).starts_with(word)) {
            Fail("has an unknown word");
        }
        m_at += word.size();
        return value;
    }

    // The caller has already seen the bracket. Depths 0 to 100 pass, which is 101 nested levels,
    // and this is why the arrays kept for each depth have MAX_JSON_DEPTH + 1 entries.
    void Open(size_t depth) {
        if (depth > MAX_JSON_DEPTH) {
            Fail("is nested too deeply");
        }
        ++m_at;
        SkipSpace();
    }

    // After a member or an item: true if another follows.
    bool Continues(char closing) {
        // Passes over the comma or the closing bracket. After a comma the caller must read another
        // member or item, so "[1,]" fails when ']' is read as a value.
        SkipSpace();
        if (m_at != m_end && (*m_at == ',' || *m_at == closing)) {
            return *m_at++ == ',';
        }
        Fail(closing == ']' ? "expects ',' or ']'" : "expects ',' or '}'");
    }

    Json ReadArray(size_t depth) {
        Open(depth);
        Json::Items items;
        if (m_at != m_end && *m_at == ']') {
            ++m_at;
        } else {
            do {
                items.push_back(ReadValue(depth + 1));
            } while (Continues(']'));
        }
        return Json::Array(std::move(items));
    }

    Json ReadObject(size_t depth) {
        Open(depth);
        Json::Members members;
        if (m_at != m_end && *m_at == '}') {
            ++m_at;
            return Json::Object();
        }
        do {
            Take('"', "expects a key");
            std::string key = ReadString();
            Take(':', "expects ':'");
            Json value = ReadValue(depth + 1);
            // The value is read before the lookup, because FindMember may reserve the next place
            // for this key and the member must then be added at once. {"a":1,"b":2,"a":3} becomes
            // a = 3, b = 2, which Dump would write shorter than it was read.
            if (const size_t place = FindMember(members, key, depth); place < members.size()) {
                members[place].second = std::move(value);
                m_isAsDumped = false;
            } else {
                members.emplace_back(std::move(key), std::move(value));
            }
        } while (Continues('}'));
        // An object of exactly that many may have been looked up in the index or not, and the index may not
        // have been made at all.
        if (m_indexes && members.size() >= INDEXED_MEMBERS) {
            // The next object at this depth uses the same index, and places left over from this
            // one would point into the wrong members.
            m_indexes[depth].Clear();
        }
        return Json::Object(std::move(members));
    }

    // The place of the member with that key, or the end. A member that is not found is added next.
    size_t FindMember(const Json::Members& members, std::string_view key, size_t depth) {
        // A missing key gives members.size() here as it does from the index, so the caller tests
        // both the same way. The index is first asked when a 17th member arrives.
        if (members.size() < INDEXED_MEMBERS) {
            return std::ranges::find(members, key, &Json::Member::first) - members.begin();
        }
        if (!m_indexes) {
            m_indexes = std::make_unique<MemberIndex[]>(MAX_JSON_DEPTH + 1);
        }
        return m_indexes[depth].FindOrAdd(members, key);
    }

    // Keeps the wanted members in the order of the text, with the last value for a key that
    // repeats. Names that do not occur are simply absent from the result.
    Json ReadWantedMembers() {
        Open(0);
        Json::Members members;
        std::vector<std::string_view> keys;
        if (m_at != m_end && *m_at == '}') {
            ++m_at;
            return Json::Object();
        }
        do {
            Take('"', "expects a key");
            const char* keyStart = m_at;
            std::string key = ReadString();
            // The view covers the key as spelled in the text, without the closing quote that
            // ReadString has just passed. It points into the text itself, so nothing is copied.
            keys.emplace_back(keyStart, m_at - 1);
            Take(':', "expects ':'");
            if (std::ranges::find(*m_wanted, key) == m_wanted->end()) {
                SkipValue(1);
            } else if (const auto found = std::ranges::find(members, key, &Json::Member::first);
                       found != members.end()) {
                found->second = ReadValue(1);
            } else {
                members.emplace_back(std::move(key), ReadValue(1));
            }
        } while (Continues('}'));
        NoteKeysGivenTwice(keys);
        return Json::Object(std::move(members));
    }

    // Follows ReadValue case by case and must refuse the same input at the same depth, or a text
    // could pass with names and fail without. Words and numbers go through the building methods,
    // since those cost little and also keep the flag right.
    void SkipValue(size_t depth) {
        SkipSpace();
        if (m_at == m_end) {
            Fail("ends too early");
        }
        std::string none;
        switch (*m_at) {
        case '{':
            SkipObject(depth);
            break;
        case '[':
            Open(depth);
            if (m_at != m_end && *m_at == ']') {
                ++m_at;
            } else {
                do {
                    SkipValue(depth + 1);
                } while (Continues(']'));
            }
            break;
        case '"':
            ++m_at;
            ScanString<false>(none);
            break;
        case 't':
            ReadWord("true", true);
            break;
        case 'f':
            ReadWord("false", false);
            break;
        case 'n':
            ReadWord("null", {});
            break;
        default:
            ReadNumber();
        }
    }

    void SkipObject(size_t depth) {
        Open(depth);
        if (m_at != m_end && *m_at == '}') {
            ++m_at;
            return;
        }
        if (!m_skippedKeys) {
            m_skippedKeys = std::make_unique<std::vector<std::string_view>[]>(MAX_JSON_DEPTH + 1);
        }
        // Nested objects use the lists of greater depths, so this one stays untouched while the
        // values are skipped. Clearing it keeps its memory for the next object at this depth.
        std::vector<std::string_view>& keys = m_skippedKeys[depth];
        keys.clear();
        std::string none;
        do {
            Take('"', "expects a key");
            const char* keyStart = m_at;
            ScanString<false>(none);
            keys.emplace_back(keyStart, m_at - 1);
            Take(':', "expects ':'");
            SkipValue(depth + 1);
        } while (Continues('}'));
        NoteKeysGivenTwice(keys);
    }

    // Keys as written: two spellings of one key cannot both be as Dump writes them.
    void NoteKeysGivenTwice(std::vector<std::string_view>& keys) {
        // Sorting brings equal keys side by side, which avoids comparing each with all the others.
        // It is left out once the flag is cleared, as nothing can set it again. The list is left
        // reordered.
        if (m_isAsDumped && keys.size() > 1) {
            std::ranges::sort(keys);
            m_isAsDumped = std::ranges::adjacent_find(keys) == keys.end();
        }
    }

    std::string ReadString() {
        std::string text;
        ScanString<true>(text);
        return text;
    }

    // After the opening quote. Unless it keeps the text, it only checks it.
    template <bool KEEPS>
    void ScanString(std::string& text) {
        // Plain stretches are taken whole, and the loop deals with the one byte that ended each.
        // For ab\ncd it takes "ab", then the escape, then "cd", and stops at the closing quote.
        const char* run = m_at;
        m_at = SkipPlainInString(m_at, m_end);
        if constexpr (KEEPS) {
            text.assign(run, m_at);
        }
        while (true) {
            if (m_at == m_end) {
                Fail("ends inside a string");
            }
            const auto letter = static_cast<unsigned char>(*m_at);
            if (letter == '"') {
                ++m_at;
                return;
            }
            if (letter == '\\') {
                ReadEscape<KEEPS>(text);
            } else if (letter >= 0x80) {
                // A whole sequence is checked and passed at once, so the cursor cannot stop in the
                // middle of a character.
                const size_t length = Utf8SequenceLength(m_at, m_end);
                if (length == 0) {
                    Fail("has a string that is not UTF-8");
                }
                if constexpr (KEEPS) {
                    text.append(m_at, length);
                }
                m_at += length;
            } else if (letter < 0x20) {
                Fail("has a control character in a string");
            }
            run = m_at;
            m_at = SkipPlainInString(m_at, m_end);
            if constexpr (KEEPS) {
                text.append(run, m_at);
            }
        }
    }

    std::uint32_t ReadHexQuad() {
        std::uint32_t value = 0;
        // from_chars stops at the first byte that is not a hex digit, so its end shows whether all
        // four were: "12G4" stops after two and is refused.
        if (m_end - m_at < 4 || std::from_chars(m_at, m_at + 4, value, 16).ptr != m_at + 4) {
            Fail("has a malformed \\u escape");
        }
        m_at += 4;
        return value;
    }

    template <bool KEEPS>
    void ReadEscape(std::string& text) {
        if (m_end - m_at < 2) {
            Fail("ends inside a string");
        }
        const char letter = m_at[1];
        m_at += 2;
        // The two strings run in parallel: the position of a letter in the first is that of its
        // meaning in the second, so they must be changed together.
        constexpr std::string_view SHORT_ESCAPES = "\"\\/bfnrt";
        constexpr std::string_view MEANINGS = "\"\\/\b\f\n\r\t";
        if (const size_t found = SHORT_ESCAPES.find(letter); found != std::string_view::npos) {
            if constexpr (KEEPS) {
                text += MEANINGS[found];
            }
            m_isAsDumped &= letter != '/';
            return;
        }
        if (letter != 'u') {
            Fail("has an unknown escape");
        }
        std::uint32_t point = ReadHexQuad();
        // The writer spells only the control characters without a short form so, in small letters.
        constexpr std::string_view SHORT_FORMED = "\b\f\n\r\t";
        m_isAsDumped &=
            point < 0x20 && SHORT_FORMED.find(static_cast<char>(point)) == std::string_view::npos &&
            std::string_view(m_at - 4, m_at).find_first_not_of("0123456789abcdef") == std::string_view::npos;
        if (point >= 0xDC00 && point <= 0xDFFF) {
            Fail("has a lone low surrogate");
        }
        if (point >= 0xD800 && point <= 0xDBFF) {
            if (!std::string_view(m_at, m_end).starts_with("\\u")) {
                Fail("has a lone high surrogate");
            }
            m_at += 2;
            const std::uint32_t low = ReadHexQuad();
            if (low < 0xDC00 || low > 0xDFFF) {
                Fail("has a lone high surrogate");
            }
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        if constexpr (KEEPS) {
            AppendUtf8(text, point);
        }
    }

    void SkipDigits() {
        while (m_at != m_end && *m_at >= '0' && *m_at <= '9') {
            ++m_at;
        }
    }

    void SkipSomeDigits() {
        if (m_at == m_end || *m_at < '0' || *m_at > '9') {
            Fail("has a malformed number");
        }
        SkipDigits();
    }

    Json ReadNumber() {
        const char* start = m_at;
        if (*m_at == '-') {
            ++m_at;
        }
        // A leading zero stands alone, so in "01" the number ends after the 0 and the caller
        // refuses the 1.
        if (m_at != m_end && *m_at == '0') {
            ++m_at;
        } else {
            SkipSomeDigits();
        }
        // The spelling decides the kind, not the value: 1.0 and 1e3 are held as doubles, 1 and
        // 1000 as integers.
        bool isWhole = true;
        if (m_at != m_end && *m_at == '.') {
            ++m_at;
            SkipSomeDigits();
            isWhole = false;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-')) {
                ++m_at;
            }
            SkipSomeDigits();
            isWhole = false;
        }
        if (isWhole) {
            // Beyond 64 bits a whole number becomes a double.
            if (*start == '-') {
                std::int64_t value = 0;
                if (std::from_chars(start, m_at, value).ec == std::errc()) {
                    // "-0" gives the integer 0, whose sign is lost when it is written.
                    m_isAsDumped &= value != 0;
                    return value;
                }
            } else if (std::uint64_t value = 0; std::from_chars(start, m_at, value).ec == std::errc()) {
                // 9223372036854775808 fits the unsigned type but not std::int64_t, so it becomes a
                // double. Above 18446744073709551615 from_chars fails, and the number is read as a
                // double further down.
                m_isAsDumped &= std::in_range<std::int64_t>(value);
                return std::in_range<std::int64_t>(value) ? Json(static_cast<std::int64_t>(value))
                                                          : Json(static_cast<double>(value));
            }
        }
        double value = 0;
        // from_chars reports too large and too small alike and leaves the value unset, so strtod
        // tells them apart: 1e-400 gives 0, while 1e400 gives infinity and is refused below. It
        // needs a terminated string, hence the copy.
        if (std::from_chars(start, m_at, value).ec == std::errc::result_out_of_range) {
            // Too small a number becomes zero or a denormal, too large one an error.
            value = std::strtod(std::string(start, m_at).c_str(), nullptr);
        }
        if (!std::isfinite(value)) {
            Fail("has a number beyond a double");
        }
        if (m_isAsDumped) {
            // A double has many spellings, and the flag survives only for the one the writer
            // picks: 0.50 clears it, because fewer digits give the same value.
            std::array<char, 64> digits{};
            const char* end = WriteDoubleDigits(digits.data(), digits.data() + digits.size(), value);
            m_isAsDumped = std::string_view(digits.data(), end) == std::string_view(start, m_at);
        }
        return value;
    }

    const char* m_begin;
    const char* m_at;
    const char* m_end;
    // Null when everything is to be built. It points to the caller's span, which must outlive the
    // reader.
    const std::span<const std::string_view>* m_wanted;
    // Goes from true to false at most once, and is not set back during a read.
    bool m_isAsDumped = true;
    // The keys of the objects being skipped, one list for each depth.
    std::unique_ptr<std::vector<std::string_view>[]> m_skippedKeys;
    // One for each depth, made when an object first has many members.
    std::unique_ptr<MemberIndex[]> m_indexes;
};

} // namespace

// Reads the first byte without a check, so `at` must lie before `end`. A sequence cut off by the
// end gives 0.
size_t Utf8SequenceLength(const char* at, const char* end) {
    const auto byte = [&](ptrdiff_t index) { return static_cast<unsigned char>(at[index]); };
    const auto continues = [&](ptrdiff_t index, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return index < end - at && byte(index) >= low && byte(index) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continues(1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte's range narrows for the outermost leads: E0 80 would be an overlong
        // form, and ED A0 would begin a surrogate. In the same way F0 needs at least 90, and F4 at
        // most 8F.
        const bool second = lead == 0xE0   ? continues(1, 0xA0)
                            : lead == 0xED ? continues(1, 0x80, 0x9F)
                                           : continues(1);
        return second && continues(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const bool second = lead == 0xF0   ? continues(1, 0x90)
                            : lead == 0xF4 ? continues(1, 0x80, 0x8F)
                                           : continues(1);
        return second && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

const char* SkipPlainInString(const char* at, const char* end) {
    constexpr std::uint64_t ONES = 0x0101010101010101;
    constexpr std::uint64_t HIGHS = 0x8080808080808080;
    // Nonzero exactly when some byte of the word is zero. A borrow can mark a byte above the zero
    // one wrongly, so the result tells that there is one, not where.
    const auto hasZeroByte = [](std::uint64_t word) { return (word - ONES) & ~word & HIGHS; };
    while (end - at >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof(word));
        // XOR turns a byte equal to the sought letter into zero. The third term finds bytes below
        // 0x20, as 0x1F - 0x20 sets the high bit, and the last finds those from 0x80 on.
        const std::uint64_t special = hasZeroByte(word ^ (ONES * '"')) | hasZeroByte(word ^ (ONES * '\\')) |
                                      ((word - ONES * 0x20) & ~word & HIGHS) | (word & HIGHS);
        if (special != 0) {
            break;
        }
        at += 8;
    }
    // Finds the exact byte in the word that ended the loop above, or goes through the last seven
    // or fewer.
    while (at != end && IsPlainInString(*at)) {
        ++at;
    }
    return at;
}

bool IsPlainInString(char letter) {
    // char may be signed, and a byte such as 0xC3 would then compare as negative.
    const auto byte = static_cast<unsigned char>(letter);
    return byte >= 0x20 && byte < 0x80 && letter != '"' && letter != '\\';
}

// If reading throws, `isAsDumped` keeps the value it had.
Json ParseJsonMembers(std::string_view text, std::span<const std::string_view> wanted, bool& isAsDumped) {
    JsonReader reader(text, &wanted);
    Json value = reader.ReadDocument();
    isAsDumped = reader.IsAsDumped();
    return value;
}

Json ParseJsonText(std::string_view text, bool* isAsDumped) {
    JsonReader reader(text);
    Json value = reader.ReadDocument();
    if (isAsDumped) {
        *isAsDumped = reader.IsAsDumped();
    }
    return value;
}

} // namespace Tavrelo

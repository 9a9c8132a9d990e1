/*
 * Damages texts with draws from a Random that the caller passes in, so the order of the draws is
 * part of the result. The structural mutators parse the text, choose a place in it as a JSON
 * pointer, change that and write the document again, compact but with its keys in their old order.
 * Where the result may be malformed or very deep, a placeholder goes into the document and raw
 * text replaces it after writing. A text that cannot be parsed has its bytes or its length damaged
 * instead.
 */
#include "soak/inputs/Mutation.h"

#include <nlohmann/json.hpp>

namespace Tavrelo::Soak::Mutation {
namespace {

using Document = nlohmann::ordered_json;

// Stands for the value that Nest buries, until the document is written out.
constexpr std::string_view HOLE = "\x01hole\x01";

// The choices must not be empty, and they must outlive the reference that comes back. Their order
// decides what a draw picks, so adding one changes what a seed does.
template <typename T>
const T& Pick(const std::vector<T>& choices, Random& dice) {
    return choices[dice.Range(0, static_cast<int>(choices.size()))];
}

// Bytes that are not UTF-8 come from Flip, not from here.
std::string Write(const Document& document) {
    // The default handler would throw on bytes that are not UTF-8, which ApplyWithin can put into
    // a string after a Flip; here they come out as U+FFFD.
    return document.dump(-1, ' ', false, Document::error_handler_t::replace);
}

// How deep arrays and objects nest, outside texts.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inText = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            // Steps over the character after a backslash, so an escaped quote does not end the
            // text: {"a":"\"[["} has depth 1.
            at += c == '\\';
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Null for a text that is not JSON, or that nests too deep for the recursive walks here, which an
// earlier Nest can make it.
std::optional<Document> Parse(const std::string& text) {
    constexpr int DEEPEST_WALKED = 1000;
    if (NestingDepth(text) > DEEPEST_WALKED) {
        return std::nullopt;
    }
    Document document = Document::parse(text, nullptr, false);
    return document.is_discarded() ? std::nullopt : std::optional(std::move(document));
}

// Lists parents before their members, beginning with the value itself: {"a":[1,2]} gives the empty
// pointer, /a, /a/0 and /a/1.
void CollectPointers(const Document& value, const Document::json_pointer& at,
                     std::vector<Document::json_pointer>& pointers) {
    pointers.push_back(at);
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            CollectPointers(member, at / key, pointers);
        }
    } else if (value.is_array()) {
        for (size_t index = 0; index < value.size(); ++index) {
            CollectPointers(value[index], at / index, pointers);
        }
    }
}

// A value below the top, where there is one: damage at the top is what Garbage does.
Document::json_pointer AnyValue(const Document& document, Random& dice) {
    std::vector<Document::json_pointer> pointers;
    CollectPointers(document, Document::json_pointer(), pointers);
    // The top comes first in the list. A lone number or an empty array has nothing below it, so
    // there the top stays and Pick still has a choice.
    if (pointers.size() > 1) {
        pointers.erase(pointers.begin());
    }
    return Pick(pointers, dice);
}

// Draws up to nine times for a type other than the old one, then takes what it has. Signed,
// unsigned and floating numbers count as different types, so a parsed 5, which is unsigned, can
// become the signed 0.
Document OtherValue(const Document& old, Random& dice) {
    const std::vector<Document> choices = {
        nullptr,
        true,
        "",
        std::string(100000, 'w'),
        "<b>\xff\xfe not a name</b>",
        "../../../etc",
        -1,
        0,
        2147483648LL,
        -9223372036854775807LL,
        18446744073709551615ULL,
        1e308,
        -0.5,
        Document::array(),
        Document::array({1, "two", nullptr}),
        Document::object(),
        Document::object({{"id", "x"}, {"0", Document::array()}}),
    };
    Document swapped = Pick(choices, dice);
    for (int tries = 0; swapped.type() == old.type() && tries < 8; ++tries) {
        swapped = Pick(choices, dice);
    }
    return swapped;
}

// An object's own members come before anything deeper, so for k in {"a":{"k":1},"k":2} the result
// is 2, at /k. The pointer is changed only on success.
const Document* FindMember(const Document& value, std::string_view key, Document::json_pointer& at) {
    if (value.is_object()) {
        if (value.contains(key)) {
            at /= std::string(key);
            return &value[std::string(key)];
        }
        for (const auto& [name, member] : value.items()) {
            Document::json_pointer below = at / name;
            if (const Document* found = FindMember(member, key, below)) {
                at = below;
                return found;
            }
        }
    } else if (value.is_array()) {
        for (size_t index = 0; index < value.size(); ++index) {
            Document::json_pointer below = at / index;
            if (const Document* found = FindMember(value[index], key, below)) {
                at = below;
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

std::string ApplyWithin(std::string text, std::string_view key, const Mutator& mutator, Random& dice) {
    std::optional<Document> document = Parse(text);
    Document::json_pointer at;
    const Document* member = document ? FindMember(*document, key, at) : nullptr;
    if (!member) {
        return mutator.apply(std::move(text), dice);
    }
    // A string is handed over unescaped and escaped again on writing, so with {"data":"{\"a\":1}"}
    // the mutator sees {"a":1} and the outer JSON stays valid.
    if (member->is_string()) {
        (*document)[at] = mutator.apply(member->get<std::string>(), dice);
        return Write(*document);
    }
    // The member is written out before the hole takes its place, as it lies in the same document.
    // The damaged bytes are then spliced in unescaped: if Cut leaves [1, of [1,2], then
    // {"data":[1,2]} becomes {"data":[1,}.
    const std::string damaged = mutator.apply(Write(*member), dice);
    (*document)[at] = std::string(HOLE);
    std::string written = Write(*document);
    // Writing escapes the control characters of the hole, so the search needs its written form,
    // quotes included.
    const std::string quotedHole = Document(std::string(HOLE)).dump();
    written.replace(written.find(quotedHole), quotedHole.size(), damaged);
    return written;
}

std::string Flip(std::string text, Random& dice) {
    if (text.empty()) {
        return "\x00";
    }
    const int flips = dice.Range(1, 4);
    // A flip can hit a bit that an earlier one changed and set it back, so there may be fewer
    // changes than draws.
    for (int flip = 0; flip < flips; ++flip) {
        const int at = dice.Range(0, static_cast<int>(text.size()));
        text[at] = static_cast<char>(text[at] ^ (1 << dice.Range(0, 8)));
    }
    return text;
}

std::string Cut(std::string text, Random& dice) {
    text.resize(dice.Range(0, static_cast<int>(text.size())));
    return text;
}

std::string Nest(std::string text, Random& dice) {
    std::optional<Document> document = Parse(text);
    if (!document) {
        return Flip(std::move(text), dice);
    }
    const Document::json_pointer at = AnyValue(*document, dice);
    const std::string buried = Write((*document)[at]);
    (*document)[at] = std::string(HOLE);
    // Pick returns a reference into the temporary vector, so the depth is copied at once. 5000 and
    // 40000 go past what Parse accepts, so a later mutator that parses the result falls back.
    const int depth = Pick(std::vector{64, 600, 5000, 40000}, dice);
    const bool inObjects = dice.Range(0, 2) == 0;
    std::string opening;
    std::string closing;
    // The levels are added as text, so no Document that deep is built or written here, which would
    // recurse once a level.
    for (int level = 0; level < depth; ++level) {
        opening += inObjects ? "{\"a\":" : "[";
        closing += inObjects ? "}" : "]";
    }
    std::string written = Write(*document);
    const std::string quotedHole = Document(std::string(HOLE)).dump();
    written.replace(written.find(quotedHole), quotedHole.size(), opening + buried + closing);
    return written;
}

std::string SwapType(std::string text, Random& dice) {
    std::optional<Document> document = Parse(text);
    if (!document) {
        return Flip(std::move(text), dice);
    }
    const Document::json_pointer at = AnyValue(*document, dice);
    (*document)[at] = OtherValue((*document)[at], dice);
    return Write(*document);
}

std::string DropKey(std::string text, Random& dice) {
    std::optional<Document> document = Parse(text);
    if (!document) {
        return Cut(std::move(text), dice);
    }
    std::vector<Document::json_pointer> pointers;
    CollectPointers(*document, Document::json_pointer(), pointers);
    std::vector<Document::json_pointer> members;
    for (const Document::json_pointer& pointer : pointers) {
        // The top is its own parent to json_pointer, so without the first test an object at the
        // top would count as a member, and it has no last key to erase. Elements of arrays are
        // left out.
        if (!pointer.empty() && (*document)[pointer.parent_pointer()].is_object()) {
            members.push_back(pointer);
        }
    }
    if (members.empty()) {
        return Cut(std::move(text), dice);
    }
    const Document::json_pointer dropped = Pick(members, dice);
    (*document)[dropped.parent_pointer()].erase(dropped.back());
    return Write(*document);
}

std::string Garbage(std::string, Random& dice) {
    const std::vector<std::string> answers = {
        "",
        "null",
        "[]",
        "\"ok\"",
        "{\"code\":0}",
        "{\"code\":\"0\",\"data\":[]}",
        "{\"code\":0,\"data\":null}",
        "<html><body>502 Bad Gateway</body></html>",
        std::string(3000, '\0'),
    };
    return Pick(answers, dice);
}

const std::vector<Mutator>& TextMutators() {
    static const std::vector<Mutator> mutators = {
        {"flip", &Flip},     {"cut", &Cut},          {"nest", &Nest},
        {"swap", &SwapType}, {"drop-key", &DropKey}, {"garbage", &Garbage},
    };
    return mutators;
}

std::string ApplyAny(std::string text, Random& dice, std::string_view& kind) {
    // The list is static and its kinds are literals, so the kind handed back stays valid.
    const Mutator& mutator = Pick(TextMutators(), dice);
    kind = mutator.kind;
    return mutator.apply(std::move(text), dice);
}

} // namespace Tavrelo::Soak::Mutation

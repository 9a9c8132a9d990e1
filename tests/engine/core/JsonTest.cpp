/*
 * Compares Json with the nlohmann library over the same texts, values and numbers, using the
 * library's dump as the expected output. Parse can also report whether the text equals what Dump
 * would write, and ParseMembers builds only chosen members, so both are checked against a plain
 * Parse followed by Dump. The long-object helpers serve several tests, because objects with many
 * keys are looked up through an index.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <random>

// The reader and the writer are held to what the JSON library reads and writes, which stored files and
// the server's peers were written by.
namespace Tavrelo {
namespace {

using Library = nlohmann::ordered_json;

// Asks for one line without indentation, with characters beyond ASCII left as they are, and with
// malformed UTF-8 replaced instead of raising an exception.
std::string LibraryDump(const Library& value) {
    return value.dump(-1, ' ', false, Library::error_handler_t::replace);
}

// Goes through text, since the two types share no other form.
Library ToLibrary(const Json& value) {
    return Library::parse(value.Dump());
}

// Long objects side by side, each with a key that comes twice, the first of them ending as long as it began.
std::string LongObjects() {
    // The first object has 17 members in the text but 16 once k0 is merged. The second lists its
    // keys from k15 down to k0, so an index kept from the first would point at the wrong members.
    std::string first = "{", second = "{";
    for (int key = 0; key < 16; ++key) {
        first += fmt::format("\"k{}\":{},", key, key);
        second += fmt::format("\"k{}\":[{}],", 15 - key, key);
    }
    return "[" + first + R"("k0":"again"},)" + second + R"("k3":{"x":1},"k16":0}])";
}

// Just long enough to be indexed once it is whole, though no key was ever looked up in an index.
std::string ObjectOfSixteen() {
    std::string text = "{";
    for (int key = 0; key < 16; ++key) {
        text += fmt::format("{}\"k{}\":{}", key == 0 ? "" : ",", key, key);
    }
    return text + "}";
}

TEST(JsonText, ReadsAndWritesWhatTheLibraryDoes) {
    // A hundred levels is the deepest nesting that must still be read.
    const std::string nested = std::string(100, '[') + std::string(100, ']');
    for (
        const std::string& text : std::vector<std::string>{
            R"({"a":[1,-2,0,-0,3.25,-0.0,1E5,1.5e-7,123.456e2,1e21,5e-324,1e-400,-9223372036854775808]})",
            R"([-9223372036854775809,9223372036854775807,0.1,100000000000000000000])",
            R"(  {"s":"\"\\\/\b\f\n\r\t","u":"\u00e9\u20ac\ud83d\ude00\u0000\u001f\u007f","k":"é€😀"} )",
            "\xEF\xBB\xBF[true,false,null,\"\",{},[],{\"\":{\"n\":[{}]}}]",
            "\t\r\n\"only a text\"\n",
            "-12.5",
            nested,
            LongObjects(),
            ObjectOfSixteen(),
            R"(["a long text with no escapes in it at all","and one \"with\" them","\u00e9 after a long run"])",
        }) {
        SCOPED_TRACE(text);
        // Comparing the dumps checks reading and writing together. An integer too large for 64
        // bits, such as 100000000000000000000, turns into a double and comes back as 1e+20.
        EXPECT_EQ(Json::Parse(text).Dump(), LibraryDump(Library::parse(text)));
    }
}

TEST(JsonText, TellsWhetherItWouldBeWrittenBackAsItWasRead) {
    for (const std::string& text :
         std::vector<std::string>{R"({"a":1,"b":[true,null,{}],"c":"x\"y\\z\n\u001f\u007f"})",
                                  R"({"a": 1})",
                                  "[1]\n",
                                  "\xEF\xBB\xBF[1]",
                                  R"({"a":1,"a":2})",
                                  LongObjects(),
                                  R"("a\/b")",
                                  R"("\u00e9")",
                                  R"("\u001F")",
                                  R"("\u0009")",
                                  R"("\ud83d\ude00")",
                                  "-0",
                                  "0",
                                  "-5",
                                  "1.0",
                                  "1e5",
                                  "1.5e-7",
                                  "1e+100",
                                  "1.5e-07",
                                  "0.1",
                                  "9223372036854775807",
                                  "9223372036854775808",
                                  "-9223372036854775809",
                                  "1E+100",
                                  "[1e+100,2.5]"}) {
        bool isAsDumped = true;
        const Json value = Json::Parse(text, isAsDumped);
        // The flag has to agree with a real comparison in both directions. The text 1e+100 is
        // already in written form, while 1.5e-7 is not, because the exponent is written with two
        // digits as 1.5e-07. A space, a byte order mark, a repeated key or an escape that was not
        // needed also makes it false.
        EXPECT_EQ(isAsDumped, value.Dump() == text) << text;
    }
}

TEST(JsonText, BuildsOnlyTheMembersNamedButChecksAll) {
    // The order differs from that in the texts on purpose of the check below: members come out in
    // the order of the text, not of this list.
    const std::vector<std::string_view> names{"a", "k3", "b"};
    for (const std::string& text : std::vector<std::string>{
             R"({"a":1,"b":[true,null,{"x":[1,{"y":"\u00e9"}]}],"c":"x\"y"})", R"({"a": 1, "z": [ 2 ]})",
             R"({"a":1,"a":2})", R"({"z":{"q":1,"q":2},"a":0})", R"({"z":{"q":1,"r":2},"a":0})",
             LongObjects(), R"({"z":"\/"})", R"({"z":-0})", R"({"z":1.5e-07,"b":"\t"})", "[1,2]", R"({})",
             R"("a")"}) {
        // The two flags start out opposite, so they cannot agree merely because neither was set.
        bool isAsDumped = false;
        bool isPartAsDumped = true;
        const Json whole = Json::Parse(text, isAsDumped);
        const Json part = Json::ParseMembers(text, names, isPartAsDumped);
        // The flag speaks for the whole text, including members that are not built: an escaped
        // slash under z makes it false even though z is left out.
        EXPECT_EQ(isPartAsDumped, isAsDumped) << text;
        // With no members to choose from, the value is expected whole. LongObjects is a list at
        // its top, so it takes this way too.
        if (!whole.IsObject()) {
            EXPECT_EQ(part, whole) << text;
            continue;
        }
        Json wanted = Json::Object();
        for (const auto& [key, value] : whole.GetMembers()) {
            // The expected object is filtered from the full parse, which has already merged
            // repeated keys.
            if (std::ranges::find(names, key) != names.end()) {
                wanted.Set(key, value);
            }
        }
        EXPECT_EQ(part.Dump(), wanted.Dump()) << text;
    }
    // Each fault lies under z, a key that is not asked for, so skipping a member must not mean
    // skipping its checks.
    for (const std::string& text : std::vector<std::string>{
             R"({"z":[1,]})", R"({"z":"\x"})", "{\"z\":\"\xC0\xAF\"}", R"({"z":{"a" 1}})", R"({"z":1e400})",
             R"({"z":tru})", "{\"z\":" + std::string(101, '[')}) {
        bool isAsDumped = false;
        EXPECT_THROW(Json::ParseMembers(text, names, isAsDumped), JsonError) << text;
    }
}

TEST(JsonText, RefusesWhatTheLibraryRefuses) {
    // After the faults of grammar come bad escapes and lone surrogates, then a raw line break, and
    // last malformed UTF-8: overlong forms, an encoded surrogate, a code point past U+10FFFF and
    // sequences cut short. A number too large for a double is refused, although one too small is
    // read as 0.
    for (const std::string& text : std::vector<std::string>{
             "",
             " ",
             "[1,]",
             "{\"a\":1,}",
             "{\"a\" 1}",
             "{1:2}",
             "[1 2]",
             "01",
             "1.",
             ".5",
             "+1",
             "-",
             "1e",
             "1e+",
             "tru",
             "nul",
             "[1] 2",
             "1e400",
             "-1e400",
             "\"abc",
             "[",
             "{",
             "\xEF\xBB\xBF",
             "\"\\x\"",
             "\"\\u12\"",
             "\"\\u12G4\"",
             "\"\\ud800\"",
             "\"\\udc00\"",
             "\"\\ud800\\u0041\"",
             "\"a\nb\"",
             "\"\xC0\xAF\"",
             "\"\xED\xA0\x80\"",
             "\"\xF4\x90\x80\x80\"",
             "\"\xE2\x82\"",
             "\"\x80\"",
             "\"\xF0\x8F\xBF\xBF\"",
         }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Json::TryParse(text));
        // Asking the library as well proves that the text belongs in this list, and not only that
        // Json is strict.
        EXPECT_FALSE(Library::accept(text));
    }
    // Unlike the library, a hundred levels is the most.
    EXPECT_FALSE(Json::TryParse(std::string(102, '[') + std::string(102, ']')));
}

TEST(JsonText, WritesTextsAndDoublesAsTheLibraryDoes) {
    for (const char* text : {"plain", "tab\tquote\"back\\slash/", "\x01\x1f\x7f", "é € 😀", "bad \xC3 end",
                             "\xFF\xFE", "cut \xF0\x9F\x98", "\xED\xA0\x80 surrogate"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Json(text).Dump(), LibraryDump(Library(text)));
        // The same text is tried as a key, since keys need the same escapes and the same
        // replacement of bad bytes.
        EXPECT_EQ(Json::Object({{text, 1}}).Dump(), LibraryDump(Library::object({{text, 1}})));
    }
    // Long plain runs are passed over a word at a time, so a special byte is tried at each place of one.
    for (const std::string special : {"\"", "\\", "\x01", "\x1f", "\x7f", "\xC3\xA9", "\xC3", " "}) {
        // Eighteen places cover two words of eight bytes and the start of a third. The nine
        // letters after the special byte keep it from being near the end, where a shorter path
        // could hide a mistake.
        for (size_t place = 0; place < 18; ++place) {
            const std::string text = std::string(place, 'a') + special + std::string(9, 'b');
            EXPECT_EQ(Json(text).Dump(), LibraryDump(Library(text))) << place << " " << special;
        }
    }
    // The fixed seed makes a failure come back on the next run.
    std::mt19937_64 random(12);
    for (int sample = 0; sample < 20000; ++sample) {
        // Random bits rather than random values reach every size of exponent, and now and then an
        // infinity or a NaN.
        const double number = std::bit_cast<double>(random());
        EXPECT_EQ(Json(number).Dump(), LibraryDump(Library(number))) << number;
    }
    // Picked by hand: both zeros, sums that need all 17 digits such as 0.30000000000000004, and an
    // infinity and a NaN, which the library writes as null.
    for (const double number : {0.0, -0.0, 1.0, 1e15, 1e16, 1e-5, 1e-4, 0.1 + 0.2, 1.0 / 0.0, 0.0 / 0.0}) {
        EXPECT_EQ(Json(number).Dump(), LibraryDump(Library(number))) << number;
    }
}

TEST(JsonText, WritesAFloatWithTheDigitsThatItNeeds) {
    // Widened to a double, 0.1f would need the digits 0.10000000149011612; the float itself is
    // settled by 0.1. A whole number keeps its .0, so that it is not read back as an integer.
    const std::vector<std::pair<float, std::string>> cases{{0.1f, "0.1"},
                                                           {1e20f, "1e+20"},
                                                           {16777216.0f, "16777216.0"},
                                                           {-2.5f, "-2.5"},
                                                           {1.17549435e-38f, "1.1754944e-38"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(Json(number).Dump(), text);
    }
}

TEST(JsonText, ReadsNumbersAsIntegersWhileTheyFit) {
    EXPECT_EQ(Json::Parse("-9223372036854775808").AsInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(Json::Parse("9223372036854775807").IsInteger());
    // One past the largest signed 64-bit number is still read, but as a double.
    EXPECT_FALSE(Json::Parse("9223372036854775808").IsInteger());
    EXPECT_FALSE(Json::Parse("1.0").IsInteger());
    EXPECT_EQ(Json::Parse("1e-400").AsDouble(), 0);
    EXPECT_EQ(ToLibrary(Json::Parse("[0.5]")), Library::parse("[0.5]"));
}

} // namespace
} // namespace Tavrelo

/*
 * Turns a sample struct into JSON and back by way of its field table, and checks the parts that
 * others rely on: names, marks, filters, error paths and comparison. ToJsonText writes text
 * directly while ToJson builds a value first, and the two must agree. WritesAlike compares two
 * objects without writing either. The final test leaves the table aside and looks at how Json
 * keeps order and repeated keys.
 */
#include "engine/core/FieldTable.h"

#include "engine/core/OrderedMap.h"

namespace Tavrelo {
namespace {

// Values count on from the last one given, as in a plain enum: Spring is 0, Summer 16 and Autumn
// 17.
LUMFERN_ENUM(Season, Spring, Summer = 0x10, Autumn);

// Holds one field for each kind of value the table has to handle, with defaults that matter to the
// tests: a field that is absent from the JSON keeps the value given here.
struct Bed {
    Season season = Season::Spring;
    float share = 0.1f;
    // One more than 2 to the power of 53, which a double cannot hold, so a detour through floating
    // point would change it.
    std::int64_t big = 9007199254740993;
    OrderedMap<Season, int> byName;
    OrderedMap<int, std::string> byNumber;
    std::optional<std::vector<int>> rows;
    std::shared_ptr<Bed> next;
    TimeSpan wait = TimeSpan::FromHours(26);
    bool isLocal = false;
    std::string token;

    static const FieldTable<Bed>& Fields() {
        // Built once, at the first call. The names here are the JSON keys, and their order is the
        // order in which they are written.
        static const FieldTable<Bed> fields{
            {"season", &Bed::season},
            {"share", &Bed::share},
            {"big", &Bed::big},
            {"byName", &Bed::byName},
            {"byNumber", &Bed::byNumber},
            {"rows", &Bed::rows},
            {"next", &Bed::next},
            {"wait", &Bed::wait},
            {"isLocal", &Bed::isLocal, FieldMark::FilterLevel1},
            {"token", &Bed::token, FieldMark::Secret},
        };
        return fields;
    }
};

TEST(FieldTable, WritesTheStoredFormAndReadsItBack) {
    const Bed bed{
        .season = Season::Autumn, .byName = {{Season::Summer, 2}}, .byNumber = {{4, "a"}}, .token = "secret"};
    const std::string text = ToJsonText(bed, JsonFilter::Level1);
    // A map keyed by an enum becomes an object, and one keyed by a number becomes a list of Key
    // and Value pairs. Level1 leaves out isLocal, the secret token is left out as well, and 26
    // hours read as one day and two hours.
    EXPECT_EQ(text, R"({"season":"Autumn","share":0.1,"big":9007199254740993,"byName":{"Summer":2},)"
                    R"("byNumber":[{"Key":4,"Value":"a"}],"rows":null,"next":null,"wait":"1.02:00:00"})");
    // The text holds no token, so the bed read back has an empty one; the two are equal as JSON
    // because ToJson does not write the secret either.
    EXPECT_EQ(ToJson(FromJsonText<Bed>(text)), ToJson(bed));
    EXPECT_TRUE(ToJson(bed).Has("isLocal"));
    EXPECT_EQ(ToInt(Season::Autumn), 17);
}

TEST(FieldTable, WritesTheSameTextStraightAsThroughAValue) {
    Bed bed{.byName = {{Season::Summer, 2}, {Season::Autumn, -1}},
            .byNumber = {{4, "a\"b"}, {5, "é"}},
            .rows = std::vector<int>{},
            .wait = TimeSpan::FromSeconds(59),
            .token = "secret"};
    // The value 3 has no name in Season, and the nested bed makes both writers go through a
    // pointer as well.
    bed.next = std::make_shared<Bed>(Bed{.season = static_cast<Season>(3), .share = 1e20f, .rows = {{1, 2}}});
    for (const JsonFilter filter : {JsonFilter::None, JsonFilter::Level1, JsonFilter::EnumAsNumber}) {
        EXPECT_EQ(ToJsonText(bed, filter), ToJson(bed, filter).Dump());
        EXPECT_EQ(ToJsonText(Bed{}, filter), ToJson(Bed{}, filter).Dump());
    }
    // A null pointer inside a list has to be written in the same way by both.
    EXPECT_EQ(ToJsonText(std::vector<std::shared_ptr<Bed>>{nullptr, bed.next}),
              ToJson(std::vector<std::shared_ptr<Bed>>{nullptr, bed.next}).Dump());
}

TEST(FieldTable, AbsentIsNotEmptyAndSecretsAreStillRead) {
    // A null for a field that cannot be empty leaves its default, an unknown key is passed over,
    // and a secret is taken in although it is never written out.
    const Bed bed = FromJsonText<Bed>(R"({"next":{"rows":[]},"share":null,"token":"t","unknown":1})");
    EXPECT_FALSE(bed.rows);
    EXPECT_TRUE(bed.next->rows);
    EXPECT_EQ(bed.share, 0.1f);
    EXPECT_EQ(bed.token, "t");
}

TEST(FieldTable, NamesTheFieldThatDoesNotFit) {
    // The message must lead through the nesting to the field, from the outer name to the inner
    // one.
    EXPECT_THAT([] { FromJsonText<Bed>(R"({"next":{"season":"Monsoon"}})"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("next: season:")));
    EXPECT_THROW(FromJsonText<Bed>(R"({"rows":"many"})"), JsonError);
    // A reader that went down without a limit could run out of stack at this depth, so it has to
    // refuse the text.
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
}

// Alike may be stricter than the JSON, as it is for the secret, but never looser.
TEST(FieldTable, WritesAlikeOnlyWhatWritesTheSame) {
    const Bed bed{.byName = {{Season::Summer, 2}}, .byNumber = {{4, "a"}}, .next = std::make_shared<Bed>()};
    // Each change is paired with whether the changed bed should still count as alike. The second
    // swaps a pointer for one to an equal bed, so it is the content that counts and not the
    // address.
    const std::vector<std::pair<std::function<void(Bed&)>, bool>> changes{
        {[](Bed&) {}, true},
        {[](Bed& b) { b.next = std::make_shared<Bed>(); }, true},
        {[](Bed& b) { b.season = Season::Autumn; }, false},
        {[](Bed& b) { b.share = 0.2f; }, false},
        {[](Bed& b) { b.byName.at(Season::Summer) = 3; }, false},
        {[](Bed& b) {
             b.byNumber = {{5, "a"}};
         },
         false},
        {[](Bed& b) { b.rows = std::vector<int>(); }, false},
        {[](Bed& b) { b.next->big = 1; }, false},
        {[](Bed& b) { b.next = nullptr; }, false},
        {[](Bed& b) { b.wait = TimeSpan::FromHours(1); }, false},
        {[](Bed& b) { b.token = "other"; }, false},
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        Bed changed = bed;
        // Copying a bed copies only the shared pointer. Without a new bed here, the change to
        // next->big would alter the original too, and the two would look alike.
        changed.next = bed.next ? std::make_shared<Bed>(*bed.next) : nullptr;
        changes[i].first(changed);
        EXPECT_EQ(WritesAlike(bed, changed), changes[i].second) << "change " << i;
        // Checked in this direction only: alike must mean equal JSON, while equal JSON need not
        // mean alike.
        if (WritesAlike(bed, changed)) {
            EXPECT_EQ(ToJson(bed), ToJson(changed)) << "change " << i;
        }
    }

    const DateTime utc(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_TRUE(WritesAlike(utc, DateTime(utc.Ticks(), DateTimeKind::Utc)));
    // The ticks are the same, but the kind decides whether a Z is written.
    EXPECT_FALSE(WritesAlike(utc, utc.WithKind(DateTimeKind::Unspecified)));
    // The offset of a local time is the zone's when it is written, so it is never taken as written before.
    EXPECT_FALSE(WritesAlike(utc.WithKind(DateTimeKind::Local), utc.WithKind(DateTimeKind::Local)));
}

TEST(JsonText, IsWrittenAsItWasReadAndTheLastOfTwoEqualKeysHolds) {
    const std::string text = R"({"z":[1,-2,3.0,1e+100,true,null,[],{}],"a\"b":"tab\t \\ é","":{"n":false}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // The last value wins but keeps the place of the first, so a comes before b.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
    // A long object finds its keys by another way than a short one.
    std::string longObject = "{";
    for (int key = 0; key < 40; ++key) {
        longObject += fmt::format("\"k{}\":{},", key, key);
    }
    const Json parsed = Json::Parse(longObject + R"("k0":"first","k39":"last","k2":{"k2":2}})");
    // The three repeated keys replace values and add no members. The places looked at are the
    // front, the third and the back, where k0, k2 and k39 first stood.
    EXPECT_EQ(parsed.Size(), 40);
    EXPECT_EQ(parsed.GetMembers().front().second.StringOr(), "first");
    EXPECT_EQ(parsed.GetMembers()[2].second.Dump(), R"({"k2":2})");
    EXPECT_EQ(parsed.GetMembers().back().second.StringOr(), "last");
    EXPECT_EQ(parsed["k17"].AsInt(), 17);
    // This is the largest unsigned 64-bit number, which is more than a signed one can hold.
    EXPECT_FALSE(Json::Parse("18446744073709551615").IsInteger());
    EXPECT_FALSE(Json::TryParse("[1] 2"));
}

} // namespace
} // namespace Tavrelo

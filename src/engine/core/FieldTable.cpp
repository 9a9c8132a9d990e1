/*
 * Turns records into JSON and back through a list of fields, each with its own functions to write,
 * append, read and compare. The record comes as an untyped pointer, so it must be of the type the
 * list was made for. WriteFields builds a Json value and AppendFields writes text directly; a
 * change to the rules for marks has to be made in both. JsonDetail converts enumerations, dates
 * and time spans.
 */
#include "engine/core/FieldTable.h"

namespace Tavrelo {

Json WriteFields(const std::vector<Field>& fields, const void* record, JsonFilter filter) {
    Json::Members members;
    members.reserve(fields.size());
    for (const Field& field : fields) {
        const bool isFiltered = field.mark == FieldMark::FilterLevel1 && filter == JsonFilter::Level1;
        if (!isFiltered && field.mark != FieldMark::Secret) {
            Json value = field.write(record, filter);
            // Such a field stays in the object with a null value, unlike the fields skipped above.
            if (field.mark == FieldMark::NoneWhenEmpty && value.IsString() && value.AsString().empty()) {
                value = Json();
            }
            members.emplace_back(field.name, std::move(value));
        }
    }
    return Json::Object(std::move(members));
}

void AppendFields(std::string& out, const std::vector<Field>& fields, const void* record, JsonFilter filter) {
    char separator = '{';
    for (const Field& field : fields) {
        const bool isFiltered = field.mark == FieldMark::FilterLevel1 && filter == JsonFilter::Level1;
        if (!isFiltered && field.mark != FieldMark::Secret) {
            // Gives the opening brace before the first field and a comma before each later one.
            out += std::exchange(separator, ',');
            if (field.quotedName.empty()) {
                Json::AppendQuoted(out, field.name);
            } else {
                out += field.quotedName;
            }
            out += ':';
            const size_t valueAt = out.size();
            field.append(out, record, filter);
            // The value has to be written before it can be judged; exactly two quotes mean an
            // empty string.
            if (field.mark == FieldMark::NoneWhenEmpty && std::string_view(out).substr(valueAt) == "\"\"") {
                out.replace(valueAt, std::string::npos, "null");
            }
        }
    }
    // The separator is unchanged when no field was written, so the brace is still due and the
    // result is "{}".
    if (separator == '{') {
        out += '{';
    }
    out += '}';
}

// A field missing from the JSON keeps its value in the record, and unknown members are ignored.
// After an error the fields read before it stay changed.
void ReadFields(const std::vector<Field>& fields, const Json& json, void* record) {
    if (!json.IsObject()) {
        throw JsonError("Expected an object");
    }
    for (const Field& field : fields) {
        try {
            if (const Json* member = json.Find(field.name)) {
                field.read(*member, record);
            }
        } catch (const JsonError& error) {
            // Each level puts its field's name in front, so an error in a nested record reads as a
            // path.
            throw JsonError(fmt::format("{}: {}", field.name, error.what()));
        }
    }
}

// Asks the fields whatever their marks, and stops at the first difference.
bool FieldsWriteAlike(const std::vector<Field>& fields, const void* one, const void* other) {
    return std::ranges::all_of(fields, [&](const Field& field) { return field.isAlike(one, other); });
}

namespace JsonDetail {

// A value without a name is written as a number, which ReadEnum accepts.
Json WriteEnum(const EnumTable& table, int value) {
    const std::string* name = table.NameOf(value);
    return name ? Json(*name) : Json(value);
}

void AppendEnum(std::string& out, const EnumTable& table, int value) {
    if (const std::string* name = table.NameOf(value)) {
        Json::AppendQuoted(out, *name);
    } else {
        Json(value).AppendTo(out);
    }
}

int ReadEnum(const EnumTable& table, const Json& json) {
    if (json.IsNumber()) {
        return json.AsInt();
    }
    // A set of flags is a list of names.
    int value = 0;
    for (const std::string& name : Split(json.AsString(), ',')) {
        std::optional<int> member = table.ValueOf(Trim(name));
        // A part that is no name may be a number: with Young = 4, "2,Young" gives 2 | 4 = 6.
        member = member ? member : ParseInt(name);
        if (!member) {
            throw JsonError(fmt::format("\"{:.60}\" is not a known name", name));
        }
        value |= *member;
    }
    return value;
}

DateTime ReadDate(const Json& json) {
    const std::optional<DateTime> date = DateTime::Parse(json.AsString());
    if (!date) {
        throw JsonError(fmt::format("\"{:.60}\" is not a date", json.AsString()));
    }
    return *date;
}

// "hh:mm:ss", with "d." before it from one day on.
Json WriteSpan(TimeSpan span) {
    // One day and 02:03:04 gives "1.02:03:04"; parts of a second are dropped.
    const std::string days = span.Days() > 0 ? fmt::format("{}.", span.Days()) : "";
    return fmt::format("{}{:02}:{:02}:{:02}", days, span.Hours(), span.Minutes(), span.Seconds());
}

TimeSpan ReadSpan(const Json& json) {
    const std::string& text = json.AsString();
    // A dot stands for days only before the first colon; in "02:03:04.5" it begins a fraction.
    const size_t clockStart = text.find('.') < text.find(':') ? text.find('.') + 1 : 0;
    const std::optional<int> days = clockStart > 0 ? ParseInt(text.substr(0, clockStart - 1)) : 0;
    // The date put in front lets DateTime::Parse check the clock, so hours stop at 23.
    const std::optional<DateTime> clock = DateTime::Parse("0001-01-01T" + text.substr(clockStart));
    if (!days || !clock) {
        throw JsonError(fmt::format("\"{:.60}\" is not a time span", text));
    }
    return TimeSpan::FromDays(*days) + clock->TimeOfDay();
}

const Json::Items& ExpectArray(const Json& json) {
    if (!json.IsArray()) {
        throw JsonError("Expected an array");
    }
    return json.GetItems();
}

} // namespace JsonDetail
} // namespace Tavrelo

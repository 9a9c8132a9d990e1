/*
 * Splits a text into records in one pass: ReadCSV hands its offset to ParseCSVline, which moves it
 * behind the record, while AddCSVtoken does the same for the start of the next field.
 */
#include "framework/CsvReader.h"

#include "engine/core/Strings.h"

namespace Tavrelo::Localization::CsvReader {

std::vector<Record> ReadCSV(std::string_view text) {
    std::vector<Record> records;
    for (size_t start = 0; start < text.size();) {
        records.push_back(ParseCSVline(text, start));
    }
    return records;
}

Record ParseCSVline(std::string_view text, size_t& start) {
    Record record;
    size_t wordStart = start;
    // A doubled quote leaves the stretch and enters it again, so it needs no case of its own.
    bool isQuoted = false;
    for (; start < text.size(); ++start) {
        const bool isEscaped = start >= 2 && text[start - 1] == '\\';
        if (text[start] == '"') {
            isQuoted = !isQuoted;
        } else if (!isQuoted && text[start] == ',' && !isEscaped) {
            AddCSVtoken(record, text, start, wordStart);
        } else if (!isQuoted && text[start] == '\n') {
            // The field ends before the line break and the offset moves behind it, so "a,b\n"
            // gives one record and no empty one after it. Inside quotes a line break is plain
            // text.
            AddCSVtoken(record, text, start++, wordStart);
            return record;
        }
    }
    if (wordStart < text.size()) {
        AddCSVtoken(record, text, text.size(), wordStart);
    }
    return record;
}

void AddCSVtoken(Record& record, std::string_view text, size_t end, size_t& wordStart) {
    // Doubled quotes shrink before the outer pair is cut: "say ""hi"" now" in quotes ends as say
    // "hi" now.
    std::string field =
        ReplaceAll(ReplaceAll(text.substr(wordStart, end - wordStart), "\"\"", "\""), "\\,", ",");
    if (field.size() >= 2 && field.starts_with('"') && field.ends_with('"')) {
        field = field.substr(1, field.size() - 2);
    }
    record.push_back(std::move(field));
    wordStart = end + 1;
}

} // namespace Tavrelo::Localization::CsvReader

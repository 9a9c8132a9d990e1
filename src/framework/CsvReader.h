#pragma once

#include <string>
#include <string_view>
#include <vector>

// The reader of the text tables: commas between fields, quotes or a backslash to protect a comma.
namespace Tavrelo::Localization::CsvReader {

using Record = std::vector<std::string>;

std::vector<Record> ReadCSV(std::string_view text);
// Reads the record that begins at start, and moves start behind it.
Record ParseCSVline(std::string_view text, size_t& start);
// Appends the cleaned field from wordStart up to end, and moves wordStart behind its separator.
void AddCSVtoken(Record& record, std::string_view text, size_t end, size_t& wordStart);

} // namespace Tavrelo::Localization::CsvReader

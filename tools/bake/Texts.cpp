/*
 * Reads the text tables of each language, checks translations against English, and writes tables
 * and browser pages for each entry of LANGUAGES. English is the reference throughout: its keys
 * fill the catalogue, its tables decide which files are written, and its text stands in for a
 * missing translation. BakeTexts must therefore read all tables before it checks or writes any
 * language. Problems carry the file and line that each TextEntry remembers from ReadTable.
 */
#include "bake/Texts.h"

#include "bake/Workshop.h"
#include "engine/core/Html.h"
#include "engine/text/LineBreaks.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tavrelo::Bake {

namespace {

// These are the folder names below "text" in the sources and also below the output's Localization
// and Pages folders.
constexpr std::array<std::string_view, 11> LANGUAGES = {"English", "Chinese_Hans", "Chinese_Hant", "French",
                                                        "German",  "Italian",      "Portuguese",   "Russian",
                                                        "Spanish", "Japanese",     "Korean"};

// The table is the bare file name, which WriteLanguage uses to group rows; where is the
// "file:line" for messages.
struct TextEntry {
    std::string table;
    std::string text;
    std::string where;
};

using TextsByKey = std::map<std::string, TextEntry>;

// The search goes on behind the inserted text, so doubling a quote does not find its own result
// again. The text to replace must not be empty, or the loop would never end.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A source may protect its commas in either of the ways that the game's reader knows, or not at all.
std::string PlainText(std::string field) {
    // The outer quotes go first and the doubled ones after, so "say ""hi""" with its outer quotes
    // becomes say "hi".
    const bool isQuoted = field.size() >= 2 && field.starts_with('"') && field.ends_with('"');
    if (isQuoted)
        field = Replaced(field.substr(1, field.size() - 2), "\"\"", "\"");
    return Replaced(field, "\\,", ",");
}

// Quotes a field only when it holds a comma or a quote, and doubles the quotes inside: a "b" is
// written as "a ""b""".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"") == text.npos)
        return text;
    return '"' + Replaced(text, "\"", "\"\"") + '"';
}

// The positions of the values that a text takes, whether written "{0}" or "{@0:name}".
std::set<char> Placeholders(const std::string& text) {
    std::set<char> positions;
    for (size_t brace = text.find('{'); brace != text.npos; brace = text.find('{', brace + 1)) {
        // Indexing stays in range even for a brace at the very end: text[size()] is the null
        // character, and the second step is read only after an "@".
        const char position = text[brace + 1] == '@' ? text[brace + 2] : text[brace + 1];
        if (position >= '0' && position <= '9')
            positions.insert(position);
    }
    return positions;
}

// Called once for each file of a language with the same map, so a key that stands in two files
// counts as a duplicate too.
void ReadTable(Workshop& workshop, const Path& source, TextsByKey& texts) {
    int lineNumber = 0;
    for (const std::string& line : Lines(ReadFile(workshop.sources / source))) {
        // The number goes up before comments are skipped, so they count as lines.
        const std::string where = fmt::format("{}:{}", workshop.NameOf(source), ++lineNumber);
        if (line.empty() || line.starts_with('#'))
            continue;
        const size_t comma = line.find(',');
        // A quote before the first comma would mean a quoted key, which is refused just like an
        // empty key or a line without a comma.
        if (comma == line.npos || comma == 0 || line.find('"') < comma) {
            workshop.problems.Fail(where, "expected key,text");
            continue;
        }
        const TextEntry entry{source.filename(), PlainText(line.substr(comma + 1)), where};
        // emplace leaves an existing entry alone, so the first text of a key wins and the later
        // one only brings a warning.
        const auto [kept, isNew] = texts.emplace(line.substr(0, comma), entry);
        if (!isNew)
            workshop.problems.Warn(where,
                                   fmt::format("{} is already at {}", kept->first, kept->second.where));
    }
}

void CheckTranslation(const TextsByKey& translation, const TextsByKey& english, Problems& problems) {
    for (const auto& [key, entry] : translation) {
        const auto original = english.find(key);
        if (original == english.end())
            problems.Fail(entry.where, "English has no key " + key);
        else if (!std::ranges::includes(Placeholders(original->second.text), Placeholders(entry.text)))
            problems.Fail(entry.where, key + " has a placeholder that the English text lacks");
    }
}

void WriteLanguage(std::string_view language, const TextsByKey& translation, const TextsByKey& english,
                   OutputFolder& output) {
    std::map<std::string, std::string> tables;
    // Walking the English keys gives each language the same tables and rows. A translated text
    // lands in the table where English has its key, whichever file it came from.
    for (const auto& [key, original] : english) {
        const auto translated = translation.find(key);
        const TextEntry& entry = translated == translation.end() ? original : translated->second;
        tables[original.table] += key + "," + CsvField(entry.text) + "\n";
    }
    for (const auto& [table, rows] : tables)
        output.Write(Path("Resources/Localization") / language / table, rows);
}

// A page's source set in the frame that the pages share, if there is one: "{{@body}}" stands for the source,
// and "@" in a key for the page's name, so that "{{page.@.title}}" of help.html is "{{page.help.title}}".
std::string FramedPage(const Workshop& workshop, const Path& page) {
    const std::string body = ReadFile(workshop.sources / "pages" / page);
    const Path frameFile = workshop.sources / "pages" / "frame.template";
    if (!std::filesystem::exists(frameFile)) {
        return body;
    }
    std::string html = ReadFile(frameFile);
    const std::string named = "{{page." + page.stem().string() + ".";
    // Runs before the body goes in, so "{{page.@." is replaced in the frame but not in the page's
    // own source.
    for (size_t at = html.find("{{page.@."); at != html.npos; at = html.find("{{page.@.", at)) {
        html.replace(at, std::string_view("{{page.@.").size(), named);
    }
    if (const size_t at = html.find("{{@body}}"); at != html.npos) {
        // The keys inside the body are still unresolved here; WritePages replaces them together
        // with those of the frame.
        html.replace(at, std::string_view("{{@body}}").size(), body);
    }
    return html;
}

// The game's own pages for the browser: each "{{key}}" of a source is that key's text in the language, with
// the places marked where the game's labels would break it and a browser that keeps words whole would not.
void WritePages(Workshop& workshop, std::string_view language, const TextsByKey& translation,
                const TextsByKey& english) {
    // The frame ends in ".template", so it is not listed as a page itself.
    for (const Path& page : FilesBelow(workshop.sources / "pages", ".html")) {
        std::string html = FramedPage(workshop, page);
        for (size_t open = html.find("{{"); open != html.npos; open = html.find("{{", open)) {
            const size_t close = html.find("}}", open);
            const std::string key = html.substr(open + 2, close == html.npos ? close : close - open - 2);
            const auto translated = translation.find(key);
            const auto original = english.find(key);
            // The loop has to stop here: the same braces would be found again, and without an
            // English entry there is nothing to fall back on.
            if (close == html.npos || original == english.end()) {
                workshop.problems.Fail(workshop.NameOf("pages" / page), "English has no key " + key);
                break;
            }
            const TextEntry& entry = translated == translation.end() ? original->second : translated->second;
            const std::string text = EscapeHtml(MarkBreaksForBrowser(entry.text));
            html.replace(open, close + 2 - open, text);
            // Steps over the inserted text, so braces within a translation are not read as another
            // key.
            open += text.size();
        }
        workshop.output.Write(Path("Resources/Pages") / language / page, html);
    }
}

} // namespace

void BakeTexts(Workshop& workshop) {
    std::map<std::string, TextsByKey> languages;
    for (const Path& file : FilesBelow(workshop.sources / "text", ".csv")) {
        // The whole parent path must be a language, so "French/menu.csv" is read while
        // "French/old/menu.csv" is reported.
        const std::string language = file.parent_path();
        if (std::ranges::count(LANGUAGES, language))
            ReadTable(workshop, "text" / file, languages[language]);
        else
            workshop.problems.Fail(workshop.NameOf("text" / file), "not in the folder of a language");
    }

    // The reference stays valid while operator[] below adds languages without a table, since
    // std::map does not move its entries. Such a language gets an empty map and so the English
    // texts.
    const TextsByKey& english = languages["English"];
    for (const auto& [key, entry] : english)
        workshop.catalogue.textKeys.insert(key);
    for (std::string_view language : LANGUAGES) {
        const TextsByKey& translation = languages[std::string(language)];
        CheckTranslation(translation, english, workshop.problems);
        WriteLanguage(language, translation, english, workshop.output);
        WritePages(workshop, language, translation, english);
    }
}

} // namespace Tavrelo::Bake

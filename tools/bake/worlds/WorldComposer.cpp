/*
 * Makes the art of each world by filling shared SVG templates from a row of the world table.
 * ReadWorldRows turns the table into maps from column to cell, WithGapsFilled puts the cells into
 * a template, and ComposeWorlds gives the results to the art library. Without the table it does
 * nothing.
 */
#include "bake/worlds/WorldComposer.h"

#include "bake/Workshop.h"
#include "bake/art/ArtLibrary.h"

#include <fmt/format.h>

namespace Tavrelo::Bake {

namespace {

constexpr const char* WORLD_TABLE = "worlds/worlds.csv";

// A row of the table, by column name.
using WorldRow = std::map<std::string, std::string>;

std::vector<WorldRow> ReadWorldRows(const Workshop& workshop) {
    std::vector<std::string> columns;
    std::vector<WorldRow> rows;
    for (const std::string& line : Lines(ReadFile(workshop.sources / WORLD_TABLE))) {
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::vector<std::string> cells = Split(line, ",");
        // The first line that is neither empty nor a remark names the columns.
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        if (cells.size() != columns.size())
            throw SourceError(workshop.NameOf(WORLD_TABLE), "expected a cell for each column in " + line);
        WorldRow& row = rows.emplace_back();
        for (size_t index = 0; index < cells.size(); ++index)
            row[columns[index]] = cells[index];
        // Set after the cells, so that templates can use {bundle} like a column of the table.
        // World "3" gives "worlds/world_3_sheets".
        row["bundle"] = fmt::format("worlds/world_{}_sheets", row["world"]);
    }
    return rows;
}

std::string WithGapsFilled(std::string text, const WorldRow& row) {
    for (const auto& [column, cell] : row) {
        const std::string gap = "{" + column + "}";
        // The search goes on behind the inserted cell, so a cell that contains its own gap cannot
        // keep the loop running forever.
        for (size_t at = text.find(gap); at != text.npos; at = text.find(gap, at + cell.size()))
            text.replace(at, gap.size(), cell);
    }
    return text;
}

} // namespace

void ComposeWorlds(Workshop& workshop, ArtLibrary& art) {
    if (!std::filesystem::exists(workshop.sources / WORLD_TABLE))
        return;
    for (const WorldRow& row : ReadWorldRows(workshop)) {
        const auto add = [&](const Path& file, const std::string& bundle) {
            // The same template is added once for each world, so the world in the name tells which
            // filling a message means.
            const std::string name = fmt::format("{} ({})", workshop.NameOf(file), row.at("world"));
            art.Add(bundle, name, WithGapsFilled(ReadFile(workshop.sources / file), row));
        };
        add("worlds/parts.svg", row.at("bundle"));
        add("worlds/sheet.svg", row.at("bundle"));
        add("worlds/resources.svg", "Resources/Worlds");
        if (workshop.wantsPreviews)
            add("worlds/preview.svg", "previews/" + row.at("world"));
    }
}

} // namespace Tavrelo::Bake

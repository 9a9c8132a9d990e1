/*
 * Draws baked sprites onto numbered PNG sheets, each sprite in a labelled cell. A subject selects
 * catalogue entries, which SpecimensOf pairs with their baked files and pieces; these are cut into
 * pages, and DrawSheet places one DrawSpecimen per cell. Specimens point into the catalogue, so it
 * must stay unchanged while the sheets are made. The baked files must exist already, since sprites
 * without one are left out.
 */
#include "bake/art/ContactSheets.h"

#include "bake/Catalogue.h"
#include "bake/art/Picture.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace Tavrelo::Bake {

namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int MOST_COLUMNS = 8;
constexpr int MOST_ROWS = 6;
constexpr int LABEL_HEIGHT = 22;
constexpr int CELL_MARGIN = 6;

struct Specimen {
    std::string name;
    Path file;
    const SpriteEntry* sprite;
    // Shown in place of the whole picture, in this order.
    std::vector<const SpriteEntry*> pieces;
};

// Collects the entries that share the picture's file and have a place to be shown at. The widest
// comes first, so it is drawn beneath the others, and DrawSpecimen takes its size for the whole.
std::vector<const SpriteEntry*> PiecesOf(const SpriteEntry& whole, const BundleContents& contents) {
    std::vector<const SpriteEntry*> pieces;
    for (const auto& [name, sprite] : contents.sprites) {
        if (sprite.shownAt && sprite.file == whole.file)
            pieces.push_back(&sprite);
    }
    std::ranges::sort(pieces, std::greater(), [](const SpriteEntry* piece) { return piece->size[0]; });
    return pieces;
}

bool IsAbout(const std::string& subject, const std::string& bundle, const SpriteEntry& sprite) {
    if (subject.ends_with('*'))
        return bundle.starts_with(subject.substr(0, subject.size() - 1));
    // The added slashes make the match start at a whole path part: "fern.xml" fits
    // "plants/fern.xml" but not "treefern.xml".
    return bundle == subject || ("/" + sprite.source).ends_with("/" + subject);
}

std::vector<Specimen> SpecimensOf(const std::string& subject, const Catalogue& catalogue, const Path& baked) {
    std::vector<Specimen> specimens;
    for (const auto& [bundle, contents] : catalogue.bundles) {
        for (const auto& [name, sprite] : contents.sprites) {
            const Path file = baked / Catalogue::FolderOf(bundle) / sprite.file;
            // An entry with a rect is an area of a picture, so it gets no cell of its own.
            if (!sprite.rect && IsAbout(subject, bundle, sprite) && std::filesystem::exists(file))
                specimens.push_back({name, file, &sprite, PiecesOf(sprite, contents)});
        }
    }
    return specimens;
}

void DrawPiece(cairo_t* pen, const Picture& picture, const SpriteEntry& piece) {
    const auto [left, top, width, height] =
        piece.rect.value_or(std::array{0, 0, picture.Width(), picture.Height()});
    const auto [x, y] = piece.shownAt.value_or(std::array{0.0, 0.0});
    cairo_save(pen);
    // Moving before scaling keeps shownAt in the units of the finished sprite, not in the
    // picture's pixels.
    cairo_translate(pen, x, y);
    cairo_scale(pen, piece.size[0] / width, piece.size[1] / height);
    // The shift brings the rect's corner to the origin, and the rectangle below keeps the rest of
    // the picture out. With a rect of 64, 0, 32, 32, pixel 64 lands at x = 0.
    cairo_set_source_surface(pen, picture.Surface(), -left, -top);
    cairo_rectangle(pen, 0, 0, width, height);
    cairo_fill(pen);
    cairo_restore(pen);
}

// Draws into the square of the given side at the pen's origin, with the name beneath.
void DrawSpecimen(cairo_t* pen, const Specimen& specimen, int side) {
    const Picture picture = Picture::Load(specimen.file);
    const auto pieces = specimen.pieces.empty() ? std::vector{specimen.sprite} : specimen.pieces;
    const auto [width, height] = pieces.front()->size;
    // Shrinks but never enlarges: in a cell of 200, a sprite 376 wide gets (200 - 12) / 376 = 0.5,
    // while one 100 wide stays at 1.
    const double zoom = std::min(1.0, (side - 2 * CELL_MARGIN) / std::max(width, height));
    cairo_save(pen);
    cairo_translate(pen, (side - width * zoom) / 2, (side - height * zoom) / 2);
    cairo_scale(pen, zoom, zoom);
    for (const SpriteEntry* piece : pieces)
        DrawPiece(pen, picture, *piece);
    cairo_restore(pen);

    cairo_text_extents_t label;
    cairo_text_extents(pen, specimen.name.c_str(), &label);
    cairo_set_source_rgb(pen, 1, 1, 1);
    // A name wider than the cell starts at its left edge instead of reaching into the cell before.
    cairo_move_to(pen, std::max(0.0, (side - label.width) / 2), side + LABEL_HEIGHT - CELL_MARGIN);
    cairo_show_text(pen, specimen.name.c_str());
}

Picture DrawSheet(std::span<const Specimen> specimens, int columns) {
    const int side = SHEET_WIDTH / columns;
    const int count = static_cast<int>(specimens.size());
    // Rounds the rows up: 7 specimens in 3 columns give (7 + 2) / 3 = 3 rows.
    const Picture sheet(SHEET_WIDTH, (count + columns - 1) / columns * (side + LABEL_HEIGHT));
    cairo_t* pen = sheet.Pen();
    cairo_set_source_rgb(pen, 0.33, 0.45, 0.43);
    cairo_paint(pen);
    cairo_set_font_size(pen, 13);
    for (int index = 0; index < count; ++index) {
        // Without the reset, each cell's shift would add to the one before.
        cairo_identity_matrix(pen);
        cairo_translate(pen, index % columns * side, index / columns * (side + LABEL_HEIGHT));
        DrawSpecimen(pen, specimens[index], side);
    }
    return sheet;
}

// Fewer, larger cells when there are few sprites.
int ColumnsFor(size_t count) {
    int columns = 3;
    // Adds a column while the sprites would fill more than columns - 1 rows: 6 sprites stay at 3
    // columns, 7 get 4 and 13 get 5.
    while (columns < MOST_COLUMNS && count > static_cast<size_t>(columns * (columns - 1)))
        ++columns;
    return columns;
}

// Each plant has bundles of its own, as "worlds/plant_desert_07_st2"; a world's plants share one subject.
std::string SubjectOf(const std::string& bundle) {
    constexpr std::string_view PLANTS = "worlds/plant_";
    if (!bundle.starts_with(PLANTS))
        return bundle;
    // Cuts behind the world's name, so "worlds/plant_desert_07_st2" becomes
    // "worlds/plant_desert_*".
    const size_t worldEnd = bundle.find('_', PLANTS.size());
    return worldEnd == std::string::npos ? bundle : bundle.substr(0, worldEnd + 1) + "*";
}

} // namespace

std::vector<Path> WriteContactSheets(const Catalogue& catalogue, const Path& baked, const Path& folder,
                                     std::vector<std::string> subjects) {
    if (subjects.empty()) {
        for (const auto& [bundle, contents] : catalogue.bundles) {
            const std::string subject = SubjectOf(bundle);
            // Bundles without sprites are skipped because a subject that finds nothing throws
            // below; the search keeps a world's shared subject from being added once per plant.
            if (!contents.sprites.empty() && std::ranges::find(subjects, subject) == subjects.end())
                subjects.push_back(subject);
        }
    }
    std::vector<Path> written;
    for (const std::string& subject : subjects) {
        const std::vector<Specimen> specimens = SpecimensOf(subject, catalogue, baked);
        // Sheets of earlier subjects are already on disk when this throws.
        if (specimens.empty())
            throw std::runtime_error("no sprites in " + subject);
        // "worlds/plant_desert_*" splits into "worlds" and "plant_desert_", and without the
        // trailing underscore the stem is "worlds_plant_desert".
        std::string stem = fmt::format("{}", fmt::join(Split(subject, "/*."), "_"));
        while (stem.ends_with('_'))
            stem.pop_back();
        const size_t perSheet = MOST_COLUMNS * MOST_ROWS;
        for (size_t first = 0; first < specimens.size(); first += perSheet) {
            const auto page =
                std::span(specimens).subspan(first, std::min(perSheet, specimens.size() - first));
            written.push_back(folder / fmt::format("{}-{}.png", stem, first / perSheet + 1));
            // The columns follow from the count of the whole subject, so a short last page keeps
            // the cell size of the others: 100 specimens make pages of 48, 48 and 4, all with 8
            // columns.
            WriteFile(written.back(), DrawSheet(page, ColumnsFor(specimens.size())).ToPng());
        }
    }
    return written;
}

} // namespace Tavrelo::Bake

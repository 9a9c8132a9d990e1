/*
 * Reads the recipes file by file, makes their sheets in parallel, then adds the sheets to the art
 * library and writes the offsets database. Sheets are collected by index, so the order of the
 * output follows the recipes and not the threads. The library is only read while sheets are made
 * and is added to afterwards.
 */
#include "bake/plants/PlantComposer.h"

#include "bake/Workshop.h"
#include "bake/plants/PlantSheet.h"

#include <optional>

namespace Tavrelo::Bake {

namespace {

constexpr PlantStage PLANT_STAGES[] = {PlantStage::Young, PlantStage::Grown, PlantStage::Super};
// A sheet's key leaves two decimal digits for the number, so 100 would run into the world's level.
constexpr int HIGHEST_PLANT_NUMBER = 99;

void ReadRecipes(const ArtFile& file, const ArtLibrary& art, std::vector<PlantRecipe>& recipes) {
    int order = 0;
    for (pugi::xml_node node : file.source.Root().children("plant")) {
        const PlantRecipe recipe({&file, node}, ++order, art);
        if (recipe.WorldLevel() < 1 || recipe.ResourceOrder() < 1 ||
            recipe.ResourceOrder() > HIGHEST_PLANT_NUMBER)
            throw SourceError(recipe.Where(), "a plant needs a number, and its world a level");
        for (const PlantRecipe& earlier : recipes) {
            if (earlier.WorldLevel() == recipe.WorldLevel() &&
                earlier.ResourceOrder() == recipe.ResourceOrder())
                throw SourceError(recipe.Where(), "the plant at " + earlier.Where() + " has the same number");
        }
        recipes.push_back(recipe);
    }
}

} // namespace

void ComposePlants(Workshop& workshop, ArtLibrary& art) {
    // Recipes keep pointers to these files. A deque leaves its elements in place as it grows at
    // the end, where a vector would move them.
    std::deque<ArtFile> files;
    std::vector<PlantRecipe> recipes;
    for (const Path& file : FilesBelow(workshop.sources / "plants", ".xml")) {
        workshop.problems.Attempt([&] {
            const std::string text = ReadFile(workshop.sources / "plants" / file);
            ReadRecipes(files.emplace_back("plants", workshop.NameOf("plants" / file), text), art, recipes);
        });
    }
    if (recipes.empty())
        return;

    const size_t stages = std::size(PLANT_STAGES);
    std::vector<std::optional<PlantSheet>> sheets(recipes.size() * stages);
    InParallel(sheets.size(), [&](size_t index) {
        workshop.problems.Attempt([&] {
            // With three stages, index 7 is the second stage of the third recipe. Each task writes
            // its own slot, so the vector needs no lock.
            sheets[index] =
                PlantSheet::Of(recipes[index / stages], PLANT_STAGES[index % stages], art, workshop.cache);
        });
    });

    std::vector<CropOffset> offsets;
    for (size_t index = 0; index < sheets.size(); ++index) {
        if (std::optional<PlantSheet>& sheet = sheets[index]) {
            art.Add(sheet->bundle, recipes[index / stages].Where(), std::move(sheet->art));
            offsets.insert(offsets.end(), sheet->offsets.begin(), sheet->offsets.end());
        }
    }
    workshop.output.Write("plants_info.db", CropOffsetDatabase(offsets));
}

} // namespace Tavrelo::Bake

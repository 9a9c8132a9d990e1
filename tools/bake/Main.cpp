/*
 * The command line of the bake. It works out default folders from the program's own location,
 * skips the bake when a stamp in the output shows that nothing has changed, and otherwise bakes,
 * prints the problems and writes any contact sheets asked for. The exit code is 1 if a source had
 * errors or an exception got this far.
 */
#include "bake/Bake.h"
#include "bake/Cache.h"
#include "bake/art/ContactSheets.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Tavrelo::Bake {

namespace {

constexpr const char* STAMP = ".stamp";

// Changes whenever a source or the bake itself does.
std::string StampOf(const Path& sources, const Path& program) {
    // Size and modification time stand in for the content, so checking the stamp never reads the
    // sources.
    const auto describe = [](const Path& file) {
        return fmt::format("{} {}\n", std::filesystem::file_size(file),
                           std::filesystem::last_write_time(file).time_since_epoch().count());
    };
    std::string listing = describe(program);
    // The path goes in as well, so renaming or removing a file changes the stamp too.
    for (const Path& file : FilesBelow(sources))
        listing += file.string() + describe(sources / file);
    return HashOf(listing);
}

void PrintProgress(size_t done, size_t total) {
    constexpr size_t REPORT_EVERY = 100;
    // With 250 jobs this prints at 100, 200 and 250.
    if (done % REPORT_EVERY == 0 || done == total) {
        fmt::print("-- Baked {} of {} pictures and sounds\n", done, total);
        std::fflush(stdout);
    }
}

int Run(int argc, char** argv) {
    const Path program = std::filesystem::canonical("/proc/self/exe");
    // A program at /work/build/bin/bake gives /work/build here, so sources default to /work/assets
    // and output to /work/build/assets.
    const Path buildFolder = program.parent_path().parent_path();
    BakeOptions options{buildFolder.parent_path() / "assets",
                        buildFolder / "assets",
                        Cache::DefaultFolder(),
                        {LATIN_FONT, CJK_FONT},
                        PrintProgress};
    Path sheetFolder;
    std::vector<std::string> subjects;

    CLI::App commandLine("Turns the sources under assets/ into the bundles that the game loads.");
    commandLine.add_option("--sources", options.sources, "The sources")->check(CLI::ExistingDirectory);
    commandLine.add_option("--output", options.output, "The folder to bake into");
    commandLine.add_option("--cache", options.cache, "Where rendered pictures and sounds are kept");
    auto* sheets =
        commandLine.add_option("--sheets", sheetFolder, "Also write contact sheets into this folder");
    commandLine.add_option("subjects", subjects, "Bundles (a name may end in *) or art files")->needs(sheets);
    CLI11_PARSE(commandLine, argc, argv);

    const std::string stamp = StampOf(options.sources, program);
    const Path stampFile = options.output / STAMP;
    // Contact sheets always need a real bake, as they are drawn from its result.
    if (sheetFolder.empty() && std::filesystem::exists(stampFile) && ReadFile(stampFile) == stamp)
        return 0;
    // Removed before any work, so that a run that fails or is interrupted leaves no stamp and the
    // next one bakes again.
    std::filesystem::remove(stampFile);

    options.wantsPreviews = !sheetFolder.empty();
    const BakeResult result = BakeAssets(options);
    for (const std::string& warning : result.warnings)
        fmt::print(stderr, "warning: {}\n", warning);
    for (const std::string& error : result.errors)
        fmt::print(stderr, "error: {}\n", error);
    if (!sheetFolder.empty()) {
        for (const Path& sheet : WriteContactSheets(result.catalogue, options.output, sheetFolder, subjects))
            fmt::print("{}\n", sheet.string());
    }
    // Errors still let the sheets be written, but leave no stamp, so they are reported again on
    // the next run.
    if (!result.errors.empty())
        return 1;
    // Without a stamp the next bake runs, and clears the previews away.
    if (!options.wantsPreviews)
        WriteFile(stampFile, stamp);
    return 0;
}

} // namespace

} // namespace Tavrelo::Bake

int main(int argc, char** argv) {
    try {
        return Tavrelo::Bake::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

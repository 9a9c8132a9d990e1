/*
 * Turns the art library into catalogue entries and jobs. BakeSprites fills the library, lists the
 * sprites and their regions, then builds one render job and one pack job for each sprite that
 * could be expanded. Nothing is rendered here: the jobs carry closures that do it later, and keys
 * hashed from everything that shapes their output. The library is shared with those closures, so
 * it outlives the call.
 */
#include "bake/art/Sprites.h"

#include "bake/Generators.h"
#include "bake/Workshop.h"
#include "bake/art/Picture.h"
#include "bake/art/SpriteFrame.h"
#include "bake/art/SvgExpander.h"
#include "engine/gfx/ReadyPicture.h"

#include <fmt/format.h>

namespace Tavrelo::Bake {

namespace {

// Raise this when the same SVG should come out as different pixels, so that cached pictures are not used.
constexpr int RENDER_VERSION = 1;
// Likewise when the same pixels should be packed differently.
constexpr int PACK_VERSION = 1;

using SharedArt = std::shared_ptr<const ArtLibrary>;

std::string PictureFileOf(ArtElement sprite) {
    return fmt::format("{}.png", sprite.node.attribute("id").value());
}

// The job expands the sprite again rather than keep the text, which for all sprites together is large.
Job RenderJob(ArtElement sprite, const SharedArt& art) {
    const SpriteFrame frame = SpriteFrame::Of(sprite, *art);
    // A very thin sprite could round to zero pixels, so each side gets at least one.
    const int width = std::max(1, frame.Pixels(frame.size[0]));
    const int height = std::max(1, frame.Pixels(frame.size[1]));
    // The key covers the version, the pixel size and the full expanded text, so a change in any
    // part that the sprite copies in changes it too.
    const std::string recipe =
        fmt::format("{} {} {} {}", RENDER_VERSION, width, height, SvgExpander::Expand(sprite, *art));
    // Holding the shared pointer keeps the library alive until the job runs, after BakeSprites has
    // returned.
    const auto render = [sprite, art, width, height] {
        try {
            return Picture::Render(SvgExpander::Expand(sprite, *art), width, height).ToPng();
        } catch (const std::invalid_argument& error) {
            throw SourceError(sprite.Where(), error.what());
        }
    };
    return {Catalogue::FolderOf(sprite.file->bundle) / PictureFileOf(sprite), HashOf(recipe), render};
}

// Gets the PNG through the cache by the render job's key and passes along the way to make it. The
// pack key is built from the render key, so a changed picture is also packed anew.
Job PackJob(const Job& render, const Cache& cache) {
    const auto pack = [render, cache] {
        return ReadyPicture::Pack(Bitmap::Load(cache.Obtain(render.key, render.make)).value());
    };
    return {ReadyPicture::FileFor(render.output),
            HashOf(fmt::format("ready {} {}", PACK_VERSION, render.key)), pack};
}

// A region is a part of its sprite's picture with a name of its own: it shares the file and source
// but has its own size.
SpriteEntry RegionEntry(ArtElement region, const SpriteEntry& whole, const SpriteFrame& frame) {
    std::vector<double> rect;
    std::vector<double> shownAt;
    try {
        rect = Numbers(region.node.attribute("rect").value());
        shownAt = Numbers(region.node.attribute("shownAt").value());
    } catch (const std::invalid_argument& error) {
        throw SourceError(region.Where(), error.what());
    }
    // The count is tested first because the other tests index into the list.
    if (rect.size() != 4 || std::min(rect[0], rect[1]) < 0 || rect[0] + rect[2] > frame.size[0] ||
        rect[1] + rect[3] > frame.size[1])
        throw SourceError(region.Where(), "a region needs rect=\"x y w h\" within its sprite");
    SpriteEntry entry{whole.file, whole.source, {rect[2], rect[3]}};
    // The size stays in canvas units while the rect is in pixels. At 0.7 pixels to a unit,
    // rect="100 200 300 400" becomes 70 140 210 280.
    entry.rect = {frame.Pixels(rect[0]), frame.Pixels(rect[1]), frame.Pixels(rect[2]), frame.Pixels(rect[3])};
    if (shownAt.size() == 2)
        entry.shownAt = {shownAt[0], shownAt[1]};
    return entry;
}

bool EnterSprite(ArtElement element, const SpriteEntry& entry, Workshop& workshop) {
    auto& sprites = workshop.catalogue.bundles[element.file->bundle].sprites;
    // The first entry under a name stays; emplace leaves it untouched and the later one only
    // causes a warning. Sprites and regions of a bundle share these names.
    const auto [kept, isNew] = sprites.emplace(element.node.attribute("id").value(), entry);
    if (!isNew)
        workshop.problems.Warn(element.Where(), kept->first + " is already drawn in " + kept->second.source);
    return isNew;
}

// The sprites to render: a name that its bundle already has is left out.
std::vector<ArtElement> CatalogueSprites(const ArtLibrary& art, Workshop& workshop) {
    std::vector<ArtElement> sprites;
    for (const ArtElement& sprite : art.Sprites()) {
        workshop.problems.Attempt([&] {
            const SpriteFrame frame = SpriteFrame::Of(sprite, art);
            const SpriteEntry entry{PictureFileOf(sprite), sprite.file->source.Name(), frame.size,
                                    frame.border, frame.pivot};
            // A refused sprite takes its regions with it, as they would point into a picture that
            // is not theirs.
            if (!EnterSprite(sprite, entry, workshop))
                return;
            // Comes before the regions, so a faulty region does not stop its sprite from being
            // rendered.
            sprites.push_back(sprite);
            for (pugi::xml_node node : sprite.node.children("region"))
                EnterSprite({sprite.file, node}, RegionEntry({sprite.file, node}, entry, frame), workshop);
        });
    }
    return sprites;
}

} // namespace

void BakeSprites(Workshop& workshop) {
    const auto art = std::make_shared<ArtLibrary>();
    for (const Path& file : FilesBelow(workshop.sources / "art", ".svg")) {
        workshop.problems.Attempt([&] {
            art->Add(file.parent_path(), workshop.NameOf("art" / file),
                     ReadFile(workshop.sources / "art" / file));
        });
    }
    // Generators receive the library while it can still be changed, so they run before its sprites
    // are listed.
    for (Generator generate : AllGenerators())
        workshop.problems.Attempt([&] { generate(workshop, *art); });

    const std::vector<ArtElement> sprites = CatalogueSprites(*art, workshop);
    // With the slots made beforehand, each parallel task writes to its own one and the jobs keep
    // the order of the sprites.
    std::vector<Job> jobs(sprites.size());
    InParallel(sprites.size(), [&](size_t index) {
        workshop.problems.Attempt([&] { jobs[index] = RenderJob(sprites[index], art); });
    });
    // A sprite whose RenderJob threw has left an empty job in its slot.
    std::erase_if(jobs, [](const Job& job) { return !job.make; });
    workshop.jobs.insert(workshop.jobs.end(), jobs.begin(), jobs.end());
    // Last, so that they find their pictures rendered.
    for (const Job& job : jobs)
        workshop.jobs.push_back(PackJob(job, workshop.cache));
}

} // namespace Tavrelo::Bake

/*
 * Opens a folder of baked assets by its index.json and hands out sprites, templates, clips and
 * sound paths by name. Open reads only the index: ReadIndex makes every sprite at once, with
 * textures that know their file but have not read it, and lists templates and clips with null
 * files that LoadXml fills in on demand. Copies of a Bundle share one BundleContents, so a file
 * loaded through one handle is there for the others. An empty handle has no contents, and each
 * method checks for that first.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/XmlFile.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <map>
#include <set>

namespace Tavrelo {

struct BundleContents {
    // A file is null until it is first asked for.
    using XmlFiles = std::map<std::string, std::shared_ptr<const XmlFile>, std::less<>>;

    // Null has two sources: a name that the index does not list, for which no file is touched, and
    // a file that XmlFile could not read or parse. The latter leaves the entry null, so the next
    // request reads it again.
    std::shared_ptr<const XmlFile> LoadXml(XmlFiles& files, std::string_view name, std::string_view ending) {
        const auto entry = files.find(name);
        if (entry == files.end()) {
            return nullptr;
        }
        if (!entry->second) {
            const std::string fileName = fmt::format("{}{}", name, ending);
            // The second argument is the short name for error messages, such as "Shop/Panel.xml"
            // for Panel in the folder Shop.
            entry->second = XmlFile::Read(folder / fileName, (folder.filename() / fileName).string());
        }
        return entry->second;
    }

    Path folder;
    std::map<std::string, Sprite, std::less<>> sprites;
    XmlFiles templates;
    XmlFiles clips;
    std::set<std::string, std::less<>> sounds;
};

namespace {

float IndexNumber(const Json& numbers, size_t index, float fallback = 0.0f) {
    return static_cast<float>(numbers[index].DoubleOr(fallback));
}

Sprite ReadIndexedSprite(const std::string& name, const Json& entry, std::shared_ptr<Texture> texture) {
    SpriteData data;
    data.name = name;
    data.texture = std::move(texture);
    // Without a rect the region stays unset, and Sprite::Uv then gives the whole texture.
    if (const Json& rect = entry["rect"]; rect.IsArray()) {
        data.region = {IndexNumber(rect, 0), IndexNumber(rect, 1), IndexNumber(rect, 2),
                       IndexNumber(rect, 3)};
    }
    data.size = {IndexNumber(entry["size"], 0), IndexNumber(entry["size"], 1)};
    const Json& edge = entry["border"];
    // In the order of SpriteBorder's fields: left, bottom, right, top.
    data.border = {IndexNumber(edge, 0), IndexNumber(edge, 1), IndexNumber(edge, 2), IndexNumber(edge, 3)};
    data.pivot = {IndexNumber(entry["pivot"], 0, 0.5f), IndexNumber(entry["pivot"], 1, 0.5f)};
    return Sprite(std::move(data));
}

void ReadIndex(const Json& index, BundleContents& contents) {
    std::map<std::string, std::shared_ptr<Texture>> textures;
    for (const auto& [name, entry] : index["sprites"].GetMembers()) {
        const std::string file = entry["file"].StringOr(name);
        // Sprites cut from the same file share one Texture, and so one device copy. ReleaseUnused
        // relies on this when it compares texture pointers. The reference lets the assignment
        // below fill the map.
        std::shared_ptr<Texture>& texture = textures[file];
        if (!texture) {
            texture = Texture::FromFile(contents.folder / file);
        }
        contents.sprites[name] = ReadIndexedSprite(name, entry, texture);
    }
    for (const Json& name : index["templates"].GetItems()) {
        contents.templates[name.StringOr()] = nullptr;
    }
    for (const Json& name : index["clips"].GetItems()) {
        contents.clips[name.StringOr()] = nullptr;
    }
    for (const Json& name : index["sounds"].GetItems()) {
        contents.sounds.insert(name.StringOr());
    }
}

std::vector<std::string> NamesOf(const BundleContents::XmlFiles& files) {
    std::vector<std::string> names;
    for (const auto& [name, file] : files) {
        names.push_back(name);
    }
    return names;
}

} // namespace

// A missing index gives an empty bundle silently, since callers may try names that do not exist; a
// malformed one gives the same but is logged.
Bundle Bundle::Open(const Path& folder) {
    const std::optional<std::string> text = Files::Read(folder / "index.json");
    const std::optional<Json> index = text ? Json::TryParse(*text) : std::nullopt;
    Bundle bundle;
    if (index) {
        bundle.m_contents = std::make_shared<BundleContents>();
        bundle.m_contents->folder = folder;
        ReadIndex(*index, *bundle.m_contents);
    } else if (text) {
        Log::Error("The index of the bundle {} is malformed", folder.string());
    }
    return bundle;
}

// The last part of the folder only: a bundle opened as "ui/icons" is named "icons".
std::string Bundle::Name() const {
    return m_contents ? m_contents->folder.filename().string() : std::string();
}

Sprite Bundle::LoadSprite(std::string_view name) const {
    if (!m_contents || name.empty()) {
        return {};
    }
    const bool hasEnding = name.find(".png") != std::string_view::npos;
    // "star" is looked up as "star.png", and "star.png" as it stands, because the keys are the
    // names in the index.
    const auto found = m_contents->sprites.find(hasEnding ? std::string(name) : std::string(name) + ".png");
    return found == m_contents->sprites.end() ? Sprite() : found->second;
}

std::vector<Sprite> Bundle::LoadAllSprites() const {
    std::vector<Sprite> sprites;
    if (m_contents) {
        for (const auto& [name, sprite] : m_contents->sprites) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

Template Bundle::LoadTemplate(std::string_view name) const {
    return Template(m_contents ? m_contents->LoadXml(m_contents->templates, name, ".xml") : nullptr);
}

std::shared_ptr<const XmlFile> Bundle::LoadClipFile(std::string_view name) const {
    return m_contents ? m_contents->LoadXml(m_contents->clips, name, ".clip.xml") : nullptr;
}

// Goes by the index alone and does not look whether the file is on disk.
Path Bundle::FindSound(std::string_view name) const {
    if (!m_contents || !m_contents->sounds.contains(name)) {
        return {};
    }
    return m_contents->folder / fmt::format("{}.wav", name);
}

std::vector<std::string> Bundle::TemplateNames() const {
    return m_contents ? NamesOf(m_contents->templates) : std::vector<std::string>();
}

std::vector<std::string> Bundle::ClipNames() const {
    return m_contents ? NamesOf(m_contents->clips) : std::vector<std::string>();
}

void Bundle::ReleaseUnused() const {
    if (!m_contents) {
        return;
    }
    std::set<const Texture*> used;
    for (const auto& [name, sprite] : m_contents->sprites) {
        // The map's own handle counts as one, so more means that somebody outside holds the
        // sprite. The loop must go by reference, as a copy would raise the count.
        if (sprite.m_data.use_count() > 1) {
            used.insert(sprite.GetTexture().get());
        }
    }
    // A second pass, because one sprite in use saves the texture for all that share it. If a and b
    // lie on one sheet and only a is held, b has a count of 1 but the copy stays.
    for (const auto& [name, sprite] : m_contents->sprites) {
        if (!used.contains(sprite.GetTexture().get())) {
            sprite.GetTexture()->deviceCopy.reset();
        }
    }
}

} // namespace Tavrelo

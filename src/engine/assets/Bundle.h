#pragma once

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo {

struct BundleContents;
class XmlFile;

// A handle to a folder of baked assets (docs/assets.md). It tests false when empty, and then holds nothing.
// What is missing comes back empty, and what was taken from a bundle outlives it.
class Bundle {
public:
    Bundle() = default;
    // Empty when the folder holds no bundle.
    static Bundle Open(const std::filesystem::path& folder);

    explicit operator bool() const { return m_contents != nullptr; }
    bool operator==(const Bundle&) const = default;
    std::string Name() const;

    // The name may be given with or without ".png".
    Sprite LoadSprite(std::string_view name) const;
    std::vector<Sprite> LoadAllSprites() const;
    Template LoadTemplate(std::string_view name) const;
    std::shared_ptr<const XmlFile> LoadClipFile(std::string_view name) const;
    // The file of a sound, or an empty path.
    std::filesystem::path FindSound(std::string_view name) const;

    std::vector<std::string> TemplateNames() const;
    std::vector<std::string> ClipNames() const;

private:
    friend class Assets;

    void ReleaseUnused() const;

    std::shared_ptr<BundleContents> m_contents;
};

} // namespace Tavrelo

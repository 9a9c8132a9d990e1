#pragma once

#include "bake/XmlSource.h"

#include <deque>
#include <map>
#include <string_view>
#include <vector>

namespace Tavrelo::Bake {

class Problems;
struct ArtFile;

// An element of an art file: a sprite, a part, a gradient, a colour or a class.
struct ArtElement {
    const ArtFile* file = nullptr;
    pugi::xml_node node;

    explicit operator bool() const { return file != nullptr; }
    std::string Where() const;
};

// Colours and classes have names of their own, so "leaf" may be a colour and a drawing at once.
enum class ArtKind { Drawing, Colour, Class };

using ArtIndex = std::map<std::pair<ArtKind, std::string>, ArtElement>;

struct ArtFile {
    ArtFile(std::string bundleName, std::string name, std::string text)
        : bundle(std::move(bundleName)), source(std::move(name), std::move(text)) {}

    std::string bundle;
    XmlSource source;
    ArtIndex index;
};

// Every art file, and the rule by which one finds what it names in the others.
class ArtLibrary {
public:
    // The name is only for messages. Throws SourceError when the text is not well formed.
    void Add(const std::string& bundle, const std::string& name, std::string text);

    // Looks in the file, its bundle and the shared bundles; "bundle/id" looks in that bundle alone.
    ArtElement Find(ArtKind kind, const std::string& id, const ArtFile& from) const;
    const std::vector<ArtElement>& Sprites() const { return m_sprites; }

private:
    void IndexChildren(ArtFile& file, pugi::xml_node parent);
    ArtElement FindInBundle(ArtKind kind, const std::string& id, const std::string& bundle) const;

    std::deque<ArtFile> m_files;
    std::map<std::string, ArtIndex> m_bundles;
    std::vector<ArtElement> m_sprites;
};

} // namespace Tavrelo::Bake

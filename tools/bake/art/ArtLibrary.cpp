/*
 * Indexes the elements of art files by kind and id, and resolves the names that one file uses. Add
 * parses a file and walks its whole tree, filling the file's own index, the index of its bundle
 * and the list of sprites. Find then goes from the narrowest of these to the shared bundles.
 */
#include "bake/art/ArtLibrary.h"

#include "bake/Problems.h"

namespace Tavrelo::Bake {

namespace {

ArtKind KindOf(std::string_view tag) {
    if (tag == "colour")
        return ArtKind::Colour;
    return tag == "class" ? ArtKind::Class : ArtKind::Drawing;
}

// An empty ArtElement, which tests as false, stands for "not found" here and in the lookups above
// it.
ArtElement FindInIndex(const ArtIndex& index, ArtKind kind, const std::string& id) {
    const auto found = index.find({kind, id});
    return found == index.end() ? ArtElement() : found->second;
}

} // namespace

std::string ArtElement::Where() const {
    return file->source.Where(node);
}

void ArtLibrary::Add(const std::string& bundle, const std::string& name, std::string text) {
    // The elements keep a pointer to this file, so the files live in a deque, where adding more
    // does not move them.
    ArtFile& file = m_files.emplace_back(bundle, name, std::move(text));
    IndexChildren(file, file.source.Root());
}

void ArtLibrary::IndexChildren(ArtFile& file, pugi::xml_node parent) {
    for (pugi::xml_node node : parent.children()) {
        const ArtElement element{&file, node};
        const std::string id = node.attribute("id").value();
        const std::string_view tag = node.name();
        if (tag == "sprite" && (id.empty() || id.find('/') != id.npos || id.ends_with(".png")))
            throw SourceError(element.Where(), "a sprite needs an id, without a slash or \".png\"");
        if (tag == "sprite")
            m_sprites.push_back(element);
        if (!id.empty()) {
            if (!file.index.emplace(std::pair(KindOf(tag), id), element).second)
                throw SourceError(element.Where(), "the file already has the id " + id);
            // Within a file a repeated id is an error, but across a bundle the file added first
            // keeps it.
            m_bundles[file.bundle].emplace(std::pair(KindOf(tag), id), element);
        }
        IndexChildren(file, node);
    }
}

ArtElement ArtLibrary::FindInBundle(ArtKind kind, const std::string& id, const std::string& bundle) const {
    const auto index = m_bundles.find(bundle);
    return index == m_bundles.end() ? ArtElement() : FindInIndex(index->second, kind, id);
}

ArtElement ArtLibrary::Find(ArtKind kind, const std::string& id, const ArtFile& from) const {
    // The last slash divides, so "worlds/desert/leaf" looks for "leaf" in "worlds/desert".
    if (const size_t slash = id.rfind('/'); slash != id.npos)
        return FindInBundle(kind, id.substr(slash + 1), id.substr(0, slash));
    if (const ArtElement own = FindInIndex(from.index, kind, id))
        return own;
    // The order is the precedence: the file's own bundle hides an equal id in the shared ones.
    for (const char* bundle : {from.bundle.c_str(), "library", "kit", "ui_common_sheets"}) {
        if (const ArtElement shared = FindInBundle(kind, id, bundle))
            return shared;
    }
    return {};
}

} // namespace Tavrelo::Bake

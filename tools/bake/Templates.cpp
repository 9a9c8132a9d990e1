/*
 * Copies template and clip files into the output, lists their names in the catalogue, and then
 * checks what the files refer to. CopySource parses each source and keeps it in a deque;
 * ReferenceCheck later walks those parsed trees against the shared Workshop. The two passes must
 * stay in this order, because a template may name another one that is copied after it. Missing
 * references go to the workshop's problems with the line of the element, so one run can report
 * many of them.
 */
#include "bake/Templates.h"

#include "bake/Workshop.h"
#include "bake/XmlSource.h"

#include <deque>

namespace Tavrelo::Bake {

namespace {

// The bake does not know the components, so it tells a reference by the ending of the attribute's name.
bool IsNamedLike(std::string_view attribute, std::string word) {
    if (attribute == word)
        return true;
    // The capital keeps word boundaries: for "sprite", the name "hoverSprite" matches but
    // "hoversprite" does not.
    word[0] = static_cast<char>(std::toupper(word[0]));
    return attribute.ends_with(word);
}

// Holds references to the source and the workshop, so it must not outlive either; BakeTemplates
// makes one for each source.
class ReferenceCheck {
public:
    ReferenceCheck(const XmlSource& source, Workshop& workshop) : m_source(source), m_workshop(workshop) {}

    void Visit(pugi::xml_node element) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            // An empty attribute counts as not set and names nothing.
            if (*attribute.value())
                CheckAttribute(element, attribute.name(), attribute.value());
        }
        if (element.attribute("property").value() == std::string_view("sprite"))
            CheckSpriteTrack(element);
        for (pugi::xml_node child : element.children())
            Visit(child);
    }

private:
    void CheckAttribute(pugi::xml_node element, std::string_view name, const std::string& value) {
        const bool isNode = element.name() == std::string_view("node");
        // For names matched only by their ending, a slash is what tells a "bundle/name" reference
        // from some other value.
        const bool hasBundle = value.find('/') != value.npos;
        const bool isTemplateField =
            hasBundle && (IsNamedLike(name, "prefab") || IsNamedLike(name, "template"));
        if (name == "use" || name == "character" || isTemplateField)
            Expect(Holds(&BundleContents::templates, value), element, "template", value);
        else if (name == "clips")
            Expect(Holds(&BundleContents::clips, value), element, "clip file", value);
        else if (name == "sprite" || (hasBundle && IsNamedLike(name, "sprite")))
            CheckSprite(element, value);
        else if (name == "Key" || (isNode && name == "text"))
            Expect(m_workshop.catalogue.textKeys.contains(value), element, "text key", value);
        else if (name == "play")
            CheckClipName(element, value);
    }

    void CheckSprite(pugi::xml_node element, std::string name) {
        // The catalogue is searched for sprite names without the extension, so "ui/leaf.png" and
        // "ui/leaf" both look for "leaf" in "ui".
        if (name.ends_with(".png"))
            name.resize(name.size() - 4);
        Expect(Holds(&BundleContents::sprites, name), element, "picture", name);
    }

    void CheckSpriteTrack(pugi::xml_node track) {
        for (const std::string& key : Split(track.attribute("keys").value(), ";")) {
            // In "0.5: ui/leaf" the search starts after the colon and yields "ui/leaf". Without a
            // colon, npos + 1 wraps to 0 and the whole key is taken.
            const size_t first = key.find_first_not_of(" \n", key.find(':') + 1);
            if (first != key.npos)
                CheckSprite(track, key.substr(first, key.find_last_not_of(" \n") + 1 - first));
        }
    }

    void CheckClipName(pugi::xml_node player, const std::string& clip) {
        const Path file =
            m_workshop.sources / "clips" / (player.attribute("clips").value() + std::string(".clip.xml"));
        pugi::xml_document clips;
        // A clip file that cannot be loaded is passed over here; the check of the "clips"
        // attribute looks for the file itself.
        if (clips.load_file(file.c_str()))
            Expect(clips.document_element().find_child_by_attribute("name", clip.c_str()), player, "clip",
                   clip);
    }

    // Takes the member to search as a pointer, so one lookup serves templates, clips and sprites.
    // The last slash divides the reference: "worlds/desert/fern" is "fern" in the bundle
    // "worlds/desert".
    template <typename Names>
    bool Holds(Names BundleContents::*kind, const Path& reference) const {
        const auto& bundles = m_workshop.catalogue.bundles;
        const auto bundle = bundles.find(reference.parent_path());
        return bundle != bundles.end() && (bundle->second.*kind).contains(reference.filename());
    }

    void Expect(bool exists, pugi::xml_node element, const std::string& kind, const std::string& name) {
        if (!exists)
            m_workshop.problems.Fail(m_source.Where(element), "there is no " + kind + " " + name);
    }

    const XmlSource& m_source;
    Workshop& m_workshop;
};

struct SourceKind {
    const char* folder;
    std::string_view ending;
    std::string topElement;
    std::set<std::string> BundleContents::*names;
};

void CopySource(const SourceKind& kind, const Path& file, Workshop& workshop,
                std::deque<XmlSource>& sources) {
    const std::string where = workshop.NameOf(kind.folder / file);
    const std::string name = file.filename();
    // BakeTemplates lists by ".xml" alone, so a file in the clips folder without ".clip.xml" ends
    // up here with a message.
    if (!name.ends_with(kind.ending) || !file.has_parent_path())
        throw SourceError(where, "expected <bundle>/<name>" + std::string(kind.ending));
    const std::string text = ReadFile(workshop.sources / kind.folder / file);
    // The name is entered before the text is parsed, so references to a malformed file do not also
    // count as missing.
    BundleContents& bundle = workshop.catalogue.bundles[file.parent_path()];
    (bundle.*kind.names).insert(name.substr(0, name.size() - kind.ending.size()));
    workshop.output.Write(Catalogue::FolderOf(file.parent_path()) / name, text);
    if (sources.emplace_back(where, text).Root().name() != kind.topElement)
        throw SourceError(where, "the top element must be <" + kind.topElement + ">");
}

} // namespace

void BakeTemplates(Workshop& workshop) {
    // A deque leaves its elements in place as it grows, so the parsed documents are never moved.
    std::deque<XmlSource> sources;
    for (const SourceKind& kind : {SourceKind{"templates", ".xml", "node", &BundleContents::templates},
                                   SourceKind{"clips", ".clip.xml", "clips", &BundleContents::clips}}) {
        for (const Path& file : FilesBelow(workshop.sources / kind.folder, ".xml"))
            workshop.problems.Attempt([&] { CopySource(kind, file, workshop, sources); });
    }
    for (const XmlSource& source : sources)
        ReferenceCheck(source, workshop).Visit(source.Root());
}

} // namespace Tavrelo::Bake

#pragma once

#include "bake/art/ArtLibrary.h"
#include "bake/art/Palette.h"

#include <optional>

namespace Tavrelo::Bake {

// Writes one sprite out as plain, self-contained SVG, with every part copied in and every shorthand spelt
// out. The text therefore changes exactly when the picture does, and serves as its key in the cache.
class SvgExpander {
public:
    // Throws SourceError.
    static std::string Expand(ArtElement sprite, const ArtLibrary& library);

private:
    using Attributes = std::map<std::string, std::string>;

    struct Rim {
        double width;
        std::string colour;
    };

    // What an element takes from those around it.
    struct Scope {
        Palette palette;
        double scale = 1;
        int depth = 0;
        // Set while the copy that forms a rim is drawn.
        std::optional<Rim> rim;
        // Inherited, and needed to tell how wide a rim must be.
        bool isStroked = false;
        bool isFilled = true;
        double strokeWidth = 1;
    };

    struct Placement {
        std::string transform;
        double scale = 1;
    };

    explicit SvgExpander(const ArtLibrary& library) : m_library(library) {}

    void Draw(ArtElement element, Scope scope, std::string& out);
    void DrawChildren(ArtElement element, const Scope& scope, std::string& out);
    void DrawPlaced(ArtElement element, Scope scope, std::string& out);
    void DrawBody(ArtElement element, Attributes attributes, Scope scope, std::string& out);
    void DrawUsed(ArtElement used, const Scope& scope, std::string& out);
    void DrawShape(ArtElement element, Attributes attributes, const Scope& scope, std::string& out);

    static std::vector<Placement> PlacementsOf(pugi::xml_node node);
    static void GrowIntoRim(Attributes& attributes, const Scope& scope);
    Attributes AttributesOf(ArtElement element, const Scope& scope);
    std::string Paint(const std::string& value, const ArtFile& file, const Scope& scope);
    std::string Gradient(const std::string& value, const ArtFile& file, const Scope& scope);
    ArtElement Require(ArtKind kind, const std::string& id, const ArtFile& file) const;
    // Adds the element to the definitions, once, and gives the url that names it.
    std::string Define(const std::string& markup);

    const ArtLibrary& m_library;
    std::map<std::string, size_t> m_definitionNumbers;
    std::string m_definitions;
};

} // namespace Tavrelo::Bake

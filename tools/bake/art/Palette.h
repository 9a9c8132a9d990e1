#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tavrelo::Bake {

class ArtLibrary;
struct ArtFile;

// The colours in force at one place in a drawing: the named ones, under the swaps of the enclosing elements.
// Operations throw std::invalid_argument for a colour that they cannot read.
class Palette {
public:
    explicit Palette(const ArtLibrary& library) : m_library(&library) {}

    // The palette inside an element that says swap="red=blue *=ink".
    Palette WithSwaps(const std::string& swaps, const ArtFile& file) const;
    // Turns a colour such as "leaf-20/50" into plain SVG.
    std::string Resolve(const std::string& colour, const ArtFile& file) const;

private:
    struct Colour {
        double red = 0;
        double green = 0;
        double blue = 0;
        double alpha = 1;
    };

    Colour Read(const std::string& colour, const ArtFile& file) const;
    Colour ReadBase(const std::string& name, const ArtFile& file) const;
    static Colour ReadHex(const std::string& hex);
    static Colour Mixed(Colour from, Colour to, double share);

    const ArtLibrary* m_library;
    // Innermost last. The replacement has already been through the swaps outside it.
    std::vector<std::pair<std::string, Colour>> m_swaps;
    bool m_isFaded = false;
};

} // namespace Tavrelo::Bake

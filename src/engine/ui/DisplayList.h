#pragma once

#include "engine/ui/Painter.h"

#include <functional>
#include <span>

namespace Tavrelo {

class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask;
class Text;

// The scene's graphics from back to front, with the groups and masks around each. It is gathered again only
// when the tree has changed and something draws or touches.
class DisplayList {
public:
    // Up to date, layout included.
    static DisplayList& Current();
    // For a change of order that the tree does not show.
    static void Invalidate();

    void Paint(Painter& painter);
    // Offers the nodes under a world point, front to back, and gives the first that is accepted.
    Node* FindHit(Vec2 worldPoint, const std::function<bool(Node&)>& accept) const;

private:
    static constexpr int NONE = -1;

    // A node that affects all its descendants.
    struct Scope {
        int parent = NONE;
        const CanvasGroup* group = nullptr;
        const Button* button = nullptr;
        const RectMask* clip = nullptr;
        // A root canvas, which may hold back its drawing for a frame.
        const Canvas* canvas = nullptr;
        // An inner canvas that sorts by itself is not cut by the masks above it.
        bool unclipped = false;
        // Under a root canvas that holds back its drawing this frame.
        bool heldBack = false;
        Painter::Surroundings surroundings;
    };

    struct Item {
        enum class Kind { Graphic, BeginMask, EndMask };

        Kind kind = Kind::Graphic;
        Graphic* graphic = nullptr;
        // Set when the graphic is a label, whose new glyphs are rasterised before anything is drawn.
        Text* text = nullptr;
        int scope = NONE;
        bool touchable = true;
        // Set when the graphic gives a mask its shape.
        const Mask* mask = nullptr;
        // The root's layer, order and age, the inner canvas's order and age, then the place in the tree.
        std::array<int, 6> rank{};
    };

    void Gather();
    void GatherNode(const Node& node, Item inherited, bool underCanvas);
    void EnterCanvas(const Canvas& canvas, Item& inherited, bool underCanvas);
    void AddItem(Item item, Item::Kind kind, Graphic* graphic, const Mask* mask);
    int AddScope(const Scope& scope);

    void UpdateScopes(Painter& painter);
    // Sets the painter up for the item, and tells whether it shows.
    bool Surround(const Item& item, Painter& painter) const;
    void RasteriseNewGlyphs(Painter& painter, std::span<const Item> shown) const;
    void RasteriseGlyphsHeldBack(Painter& painter) const;
    std::size_t FirstShown(Painter& painter) const;
    bool LetsTouchThrough(int scope, Vec2 worldPoint) const;

    std::vector<Scope> m_scopes;
    std::vector<Item> m_items;
    int m_canvasCount = 0;
    std::optional<std::uint64_t> m_gatheredVersion;
};

} // namespace Tavrelo

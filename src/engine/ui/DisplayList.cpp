/*
 * Flattens the scene's nodes into a sorted list of items that serves both drawing and touch.
 * Gathering happens only when the structure has changed or the list was invalidated; it also
 * builds a tree of scopes for what items inherit, such as fading, clipping and button scale. Paint
 * works out the scopes afresh each time, so those values may change without a new gathering.
 * FindHit walks the same items backwards, which keeps touch in step with the drawing order. The
 * items hold plain pointers, so the list should be fetched through Current for each use.
 */
#include "engine/ui/DisplayList.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace Tavrelo {

namespace {

constexpr float INVISIBLE_ALPHA = 0.002f;

template <class T>
T* RunningOn(const Node& node) {
    T* component = node.Get<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// Scales by s and then moves by centre * (1 - s), which leaves the centre in place: at 100 with a
// scale of 0.9, 90 + 10 is 100 again.
Affine ScaleAboutCentre(const Node& node, float scale) {
    const Vec2 centre = node.LocalToWorld(node.Size() * (0.5f - node.Pivot()));
    return {{scale, 0}, {0, scale}, centre * (1 - scale)};
}

} // namespace

DisplayList& DisplayList::Current() {
    // Comes before the version is compared, so that a change of structure made during layout is
    // still gathered.
    Layout::Flush();
    DisplayList& list = Static<DisplayList>();
    if (list.m_gatheredVersion != Scene::Current().StructureVersion()) {
        list.Gather();
    }
    return list;
}

void DisplayList::Invalidate() {
    // An empty version equals no real one, so the next call of Current gathers again.
    Static<DisplayList>().m_gatheredVersion.reset();
}

void DisplayList::Gather() {
    m_gatheredVersion = Scene::Current().StructureVersion();
    m_items.clear();
    m_scopes.clear();
    m_canvasCount = 0;
    const int wholeScene = AddScope({});
    for (const Node* root : Scene::Current().Roots()) {
        GatherNode(*root, {.scope = wholeScene}, false);
    }
    // Ranks compare from the first entry on. The last entry is the item's place in gathering, so
    // no two are equal and the unstable sort still gives one fixed order.
    std::ranges::sort(m_items, {}, &Item::rank);
}

// The inherited item is a copy: what a node changes in it reaches its children but not its
// siblings.
void DisplayList::GatherNode(const Node& node, Item inherited, bool underCanvas) {
    if (!node.ActiveInScene()) {
        return;
    }
    if (const Canvas* canvas = node.Get<Canvas>()) {
        if (!canvas->Enabled()) {
            return;
        }
        EnterCanvas(*canvas, inherited, underCanvas);
        underCanvas = true;
    }
    const CanvasGroup* group = RunningOn<CanvasGroup>(node);
    const Button* button = RunningOn<Button>(node);
    if (group || button) {
        // Added before the node's own graphics are listed, so a group or a button affects them as
        // well.
        inherited.scope = AddScope({.parent = inherited.scope, .group = group, .button = button});
    }

    const RectMask* clip = RunningOn<RectMask>(node);
    const Mask* mask = dynamic_cast<const Mask*>(clip);
    Graphic* shape = nullptr;
    for (Component* component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (!graphic || !underCanvas || !graphic->IsActiveAndEnabled()) {
            continue;
        }
        AddItem(inherited, Item::Kind::Graphic, graphic, mask);
        // With several graphics on a masking node, the last running one gives the shape.
        shape = mask ? graphic : nullptr;
    }

    if (clip) {
        // Added after the node's own graphics, so a mask clips its children but not the graphic
        // beside it.
        inherited.scope = AddScope({.parent = inherited.scope, .clip = clip});
    }
    if (shape) {
        AddItem(inherited, Item::Kind::BeginMask, shape, mask);
    }
    for (const Node* child : node.ChildSpan()) {
        GatherNode(*child, inherited, underCanvas);
    }
    if (shape) {
        AddItem(inherited, Item::Kind::EndMask, shape, mask);
    }
}

void DisplayList::EnterCanvas(const Canvas& canvas, Item& inherited, bool underCanvas) {
    // Once an outer canvas refuses touches, an inner one cannot allow them again.
    inherited.touchable &= canvas.ReceivesInput();
    if (!underCanvas) {
        // The layer outweighs the order: a Dialog canvas of order 0 lies above a Page canvas of
        // order 100. The running count settles ties, and the remaining entries become 0.
        inherited.rank = {int(canvas.Layer()), canvas.SortingOrder(), ++m_canvasCount};
        inherited.scope = AddScope({.parent = inherited.scope, .canvas = &canvas});
    } else if (canvas.OverrideSorting()) {
        inherited.rank[3] = canvas.SortingOrder();
        // At order 0 this count still lifts the canvas above the rest of its root, whose entry
        // here is 0. A negative order sinks it, since the entry before is compared first.
        inherited.rank[4] = ++m_canvasCount;
        inherited.scope = AddScope({.parent = inherited.scope, .unclipped = true});
    }
}

void DisplayList::AddItem(Item item, Item::Kind kind, Graphic* graphic, const Mask* mask) {
    item.kind = kind;
    item.graphic = graphic;
    item.text = kind == Item::Kind::Graphic ? dynamic_cast<Text*>(graphic) : nullptr;
    item.mask = mask;
    item.rank.back() = int(m_items.size());
    m_items.push_back(item);
}

int DisplayList::AddScope(const Scope& scope) {
    m_scopes.push_back(scope);
    return int(m_scopes.size()) - 1;
}

void DisplayList::UpdateScopes(Painter& painter) {
    // One pass forward is enough, because a scope is added after its parent and so finds the
    // parent's values ready.
    for (Scope& scope : m_scopes) {
        Painter::Surroundings& around = scope.surroundings;
        around = scope.parent == NONE ? Painter::Surroundings{} : m_scopes[scope.parent].surroundings;
        scope.heldBack = scope.parent != NONE && m_scopes[scope.parent].heldBack;
        if (scope.parent == NONE || scope.unclipped) {
            // Only the clip starts anew; an unclipped scope keeps the alpha and transform of its
            // parent.
            around.clip = painter.WholeScreen();
        }
        if (scope.group) {
            around.alpha *= scope.group->Alpha();
        }
        if (scope.canvas && !scope.canvas->IsShownYet()) {
            around.alpha = 0;
            scope.heldBack = true;
        }
        if (scope.button && scope.button->DrawnScale() != 1) {
            around.transform =
                around.transform * ScaleAboutCentre(scope.button->GetNode(), scope.button->DrawnScale());
        }
        if (scope.clip) {
            // The box is measured under the surroundings the painter holds, so they have to be set
            // first.
            painter.SetSurroundings(around);
            around.clip = around.clip.Within(painter.BoxOf(scope.clip->GetNode()));
        }
    }
}

// The last opaque graphic that covers the whole screen, outside any mask: nothing before it would show.
std::size_t DisplayList::FirstShown(Painter& painter) const {
    std::size_t first = 0;
    int openMasks = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        openMasks += item.kind == Item::Kind::BeginMask ? 1 : item.kind == Item::Kind::EndMask ? -1 : 0;
        // A graphic that belongs to a mask is passed over, since it may be hidden. Items within a
        // mask are passed over too, so drawing never starts between a mask's begin and end.
        if (openMasks > 0 || item.kind != Item::Kind::Graphic || item.mask || !item.graphic->IsOpaque()) {
            continue;
        }
        const Painter::Surroundings& around = m_scopes[item.scope].surroundings;
        painter.SetSurroundings(around);
        const ClipBox& screen = painter.WholeScreen();
        if (around.alpha >= 1 && around.clip == screen &&
            painter.BoxOf(item.graphic->GetNode()).Within(screen) == screen) {
            first = i;
        }
    }
    return first;
}

void DisplayList::Paint(Painter& painter) {
    // FirstShown and Surround both read the scopes, so these must be up to date before either
    // runs.
    UpdateScopes(painter);
    const std::span<const Item> shown = std::span(m_items).subspan(FirstShown(painter));
    RasteriseNewGlyphs(painter, shown);
    for (const Item& item : shown) {
        if (!Surround(item, painter)) {
            continue;
        }
        const ClipBox& clip = m_scopes[item.scope].surroundings.clip;
        if (item.kind == Item::Kind::BeginMask) {
            // The content is drawn first and the shape follows at the matching EndMask, between
            // the stencil step and the end step. An error while drawing the shape is caught, so
            // the mask is still closed.
            painter.List().AddMaskStep(DrawList::Step::BeginContent, clip);
        } else if (item.kind == Item::Kind::EndMask) {
            painter.List().AddMaskStep(DrawList::Step::BeginStencil, clip);
            Log::Catching([&] { item.graphic->Draw(painter); }, "drawing");
            painter.List().AddMaskStep(DrawList::Step::EndMask, clip);
        } else {
            Log::Catching([&] { item.graphic->Draw(painter); }, "drawing");
        }
    }
}

// Tells whether an item can show, and sets the painter up where it has something to draw. Both
// ends of a mask share one scope and get the same answer, so their steps stay paired.
bool DisplayList::Surround(const Item& item, Painter& painter) const {
    Painter::Surroundings around = m_scopes[item.scope].surroundings;
    if (around.alpha < INVISIBLE_ALPHA || around.clip.IsEmpty()) {
        return false;
    }
    if (item.kind == Item::Kind::BeginMask) {
        return true;
    }
    if (item.kind == Item::Kind::EndMask) {
        // The shape only marks where the content shows, so a fading group must not weaken it.
        around.alpha = 1;
        painter.SetSurroundings(around);
        return true;
    }
    if (item.graphic->Alpha() < INVISIBLE_ALPHA || (item.mask && !item.mask->showGraphic)) {
        return false;
    }
    painter.SetSurroundings(around);
    // Includes the overhang, so a graphic whose node is outside the clip is still drawn if its
    // edge reaches in.
    const ClipBox reach = painter.BoxOf(item.graphic->GetNode(), item.graphic->Overhang());
    return !reach.Within(around.clip).IsEmpty();
}

// Rasterising takes far longer than anything else a label does, and a page that opens may need hundreds of
// glyphs. A label that fails here fails again when it is drawn, which reports it.
void DisplayList::RasteriseNewGlyphs(Painter& painter, std::span<const Item> shown) const {
    for (const Item& item : shown) {
        try {
            if (item.text && Surround(item, painter)) {
                item.text->WantGlyphs(painter);
            }
        } catch (const std::exception&) {
        }
    }
    // Runs once after all labels have stated their wants, so the glyphs are handled together.
    // Those held back come afterwards, as this frame does not need them.
    painter.Atlas().RasteriseWanted();
    RasteriseGlyphsHeldBack(painter);
}

// A page that was built this frame is drawn from the next, which would rasterise all its labels at once. The
// helper threads begin on them now, while this frame is finished and the next one is updated.
void DisplayList::RasteriseGlyphsHeldBack(Painter& painter) const {
    for (const Item& item : m_items) {
        Painter::Surroundings around = m_scopes[item.scope].surroundings;
        if (!item.text || !m_scopes[item.scope].heldBack || around.clip.IsEmpty()) {
            continue;
        }
        // A canvas that is held back has an alpha of 0, so Surround would turn its labels away.
        // They are measured here as if fully visible.
        around.alpha = 1;
        painter.SetSurroundings(around);
        try {
            if (!painter.BoxOf(item.graphic->GetNode(), item.graphic->Overhang())
                     .Within(around.clip)
                     .IsEmpty()) {
                item.text->WantGlyphs(painter);
            }
        } catch (const std::exception&) {
        }
    }
    painter.Atlas().RasteriseWantedAhead();
}

Node* DisplayList::FindHit(Vec2 worldPoint, const std::function<bool(Node&)>& accept) const {
    // The topmost item comes first. If accept refuses its node, the search goes on with what lies
    // beneath.
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
        if (item->kind != Item::Kind::Graphic || !item->touchable || !item->graphic->RaycastTarget()) {
            continue;
        }
        Node& node = item->graphic->GetNode();
        // A node scaled to nothing has no inverse transform to bring the point into its own space.
        // The call to accept comes last, so it sees only nodes that the point really reaches.
        if (node.WorldTransform().Determinant() != 0 &&
            item->graphic->Covers(node.WorldToLocal(worldPoint)) &&
            LetsTouchThrough(item->scope, worldPoint) && accept(node)) {
            return &node;
        }
    }
    return nullptr;
}

bool DisplayList::LetsTouchThrough(int index, Vec2 worldPoint) const {
    bool clipped = true;
    for (; index != NONE; index = m_scopes[index].parent) {
        const Scope& scope = m_scopes[index];
        // From an unclipped scope outwards, clips no longer count, just as in drawing. Groups
        // further out still do, so one that lets touches pass also covers canvases with their own
        // sorting.
        clipped &= !scope.unclipped;
        if (scope.group && !scope.group->BlocksRaycasts()) {
            return false;
        }
        if (clipped && scope.clip && !scope.clip->GetNode().WorldRect().Contains(worldPoint)) {
            return false;
        }
    }
    return true;
}

} // namespace Tavrelo

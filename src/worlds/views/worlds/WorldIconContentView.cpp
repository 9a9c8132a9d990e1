/*
 * Runs the strip of locked worlds from a single number, m_scrollValue, which OnUpdate applies in
 * every frame. Scrolling therefore means changing that number, gradually in ScrollToIndex or at
 * once in ScrollToIndexTest. ForceReloadData has to build the models first, since the scroll value
 * and the selection are both worked out from them.
 */
#include "worlds/views/worlds/WorldIconContentView.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "worlds/views/worlds/LockedWorlds.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WorldIconContentView);

namespace {

// Shares of the strip's width.
constexpr float WORLD_ICON_WIDTH = 0.6f;
// Two margins of 0.2 and one icon of 0.6 fill the width exactly, so the first and last icons can
// also stand in the middle.
constexpr float WORLD_STRIP_MARGIN = 0.2f;

constexpr float WORLD_ICON_HEIGHT = 1184;

constexpr float ICON_SHRINK_AT_EDGE = 0.3f;
constexpr float ICON_SHRINK_AT_MOST = 0.4f;

} // namespace

void WorldIconContentView::OnCreate() {
    Attach(Sibling<CollectionView>(), ScrollDirection::Horizontal);
    const auto size = [this](int) { return Vec2(GetNode().Width() * WORLD_ICON_WIDTH, WORLD_ICON_HEIGHT); };
    AddSection<WorldIconCell>({.cell = "prefab_world/WorldIconCell", .sizeFor = size}, m_ViewModels,
                              &WorldIconCell::UpdateContents);
}

Padding WorldIconContentView::InsetForSectionAtIndex(CollectionView&,
                                                     Tavrelo::CollectionView::CollectionViewLayout&, int) {
    const int side = static_cast<int>(GetNode().Width() * WORLD_STRIP_MARGIN);
    return {.left = side, .right = side};
}

void WorldIconContentView::ForceReloadData() {
    m_ViewModels.clear();
    for (const WorldConfig* world : LockedWorlds()) {
        // The selection starts out false, so no icon is marked until one of the scroll methods
        // selects it.
        m_ViewModels.push_back({world});
    }
    Reload();
}

void WorldIconContentView::OnUpdate() {
    // The position comes first, then the cells, so that an icon just coming into view is scaled in
    // the same frame.
    View().SetHorizontalNormalizedPosition(m_scrollValue);
    View().UpdateVisibleCells();
    for (WorldIconCell* cell : VisibleCells<WorldIconCell>()) {
        const float fromMiddle = GetNode().WorldToLocal(cell->Child("icon").WorldPosition()).x;
        // In a strip 1000 wide, an icon 250 from the middle shrinks by 0.15 to 0.85, and one at
        // the edge, 500 away, to 0.7. Beyond about 667 the limit holds it at 0.6.
        const float shrink = std::abs(fromMiddle) * ICON_SHRINK_AT_EDGE / (GetNode().Width() / 2);
        cell->ScaleContents(1 - std::min(shrink, ICON_SHRINK_AT_MOST));
    }
}

void WorldIconContentView::ScrollToIndex(int toIndex, float duration) {
    if (!HasIcon(toIndex)) {
        return;
    }
    // Two tweens would both write m_scrollValue, so the old one ends first. The new one starts
    // from the present value, and the strip doesn't jump.
    m_scroll.Kill();
    const auto scroll = [this](float value) { m_scrollValue = value; };
    m_scroll = ValueTo(this, m_scrollValue, ScrollValueOf(toIndex), duration, scroll).SetEase(Ease::Linear);
    // The world counts as centered as soon as the scroll begins, not when it arrives.
    OnItemCentered(toIndex);
}

void WorldIconContentView::ScrollToIndexTest(int index) {
    if (HasIcon(index)) {
        // Only the models are marked here: visible cells aren't told and no message is sent.
        Select(index);
        m_scroll.Kill();
        m_scrollValue = ScrollValueOf(index);
    }
}

float WorldIconContentView::ScrollValueOf(int index) const {
    // Index 0 is handled apart because a lone icon would divide zero by zero. Of five icons, index
    // 2 gives 2 / 4 = 0.5.
    return index == 0 ? 0 : static_cast<float>(index) / static_cast<float>(m_ViewModels.size() - 1);
}

void WorldIconContentView::Select(int index) {
    for (WorldIconCellViewModel& icon : m_ViewModels) {
        icon.IsCurrentSelected = &icon == &m_ViewModels[index];
    }
}

// The cells are not filled anew, which would stop a padlock that is springing open.
void WorldIconContentView::OnItemCentered(int index) {
    // The models are marked too, so that a cell filled later, on scrolling into view, shows the
    // right selection.
    Select(index);
    const WorldConfig* centered = m_ViewModels[index].world;
    for (WorldIconCell* cell : VisibleCells<WorldIconCell>()) {
        cell->ShowCentered(*centered);
    }
    Send(MessageType::View_World_ItemCentered, {{"WorldConfig", centered}});
}

} // namespace Tavrelo::Game

/*
 * Draws a sideways layer with one picture for each locked world. The two subclasses differ only in
 * the Look they pass to the base, which gives sizes, overlaps, picture name and cell template.
 * OnCreate binds the section to m_worlds, and ForceReloadData refills that list before it reloads.
 */
#include "worlds/views/worlds/WorldBgContentView.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/views/worlds/LockedWorlds.h"

namespace Tavrelo::Game {

using Tavrelo::CollectionView::CollectionViewLayout;
using Tavrelo::CollectionView::IndexPath;

// One world's picture in a layer.
class WorldBgCell : public CollectionViewCell {
public:
    // Holds the world's Level, written at each fill, and serves only to sort the pictures.
    int worldIndex = 0;
};

class WorldBgForestCell : public WorldBgCell {};
class WorldBgGroundCell : public WorldBgCell {};

LUMFERN_COMPONENT(WorldBgForestCell);
LUMFERN_COMPONENT(WorldBgGroundCell);
LUMFERN_COMPONENT(WorldBgForestContentView);
LUMFERN_COMPONENT(WorldBgGroundContentView);

// In a layer 1000 wide a picture is 1200 wide and overlaps the next by 50, so the worlds lie 1150
// apart.
WorldBgForestContentView::WorldBgForestContentView()
    : WorldBgContentView(
          {1.2f, 400, 0, 0, 50, &WorldConfig::ForestImageName, "prefab_world/WorldBgForestCell"}) {}

// In a layer 1000 wide a picture is 3000 wide and overlaps the next by 1000, so the worlds lie
// 2000 apart and pass faster than in the forest layer.
WorldBgGroundContentView::WorldBgGroundContentView()
    : WorldBgContentView(
          {3, 758, 1, 1, 0, &WorldConfig::GroundBgImageNameInWorldPage, "prefab_world/WorldBgGroundCell"}) {}

void WorldBgContentView::OnCreate() {
    Attach(Sibling<CollectionView>(), ScrollDirection::Horizontal);
    const auto size = [this](int) {
        return Vec2(GetNode().Width() * m_look.pictureWidth, m_look.pictureHeight);
    };
    AddSection<WorldBgCell>({.cell = m_look.cellTemplate, .sizeFor = size}, m_worlds,
                            [this](WorldBgCell& cell, const WorldConfig* world) {
                                cell.worldIndex = world->Level;
                                cell.Sibling<Image>().SetSprite(Sprite::Load(
                                    "Resources/Worlds/" + std::invoke(m_look.pictureName, world)));
                            });
}

void WorldBgContentView::ForceReloadData() {
    m_worlds = LockedWorlds();
    Reload();
}

// A later world lies over an earlier one, however the cells have been reused.
CollectionViewCell& WorldBgContentView::CellForItemAtIndexPath(IndexPath indexPath, CollectionView& view) {
    // The base call comes first, because it fills the cell and so gives it the worldIndex that the
    // sort needs.
    CollectionViewCell& cell = ListSource::CellForItemAtIndexPath(indexPath, view);
    std::vector<WorldBgCell*> cells = view.Content()->GetAllInChildren<WorldBgCell>();
    std::ranges::sort(cells, {}, &WorldBgCell::worldIndex);
    for (const WorldBgCell* shown : cells) {
        // Each picture moves to the end in rising order, which leaves the highest level last and
        // so on top.
        shown->GetNode().SetAsLastSibling();
    }
    return cell;
}

Padding WorldBgContentView::InsetForSectionAtIndex(CollectionView&, CollectionViewLayout&, int) {
    // A negative inset lets the end pictures reach past the layer: an overhang of 1 at width 1000
    // gives -1000 on both sides.
    const int side = static_cast<int>(-m_look.overhang * GetNode().Width());
    return {.left = side, .right = side};
}

float WorldBgContentView::MinimumLineSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&, int) {
    return -m_look.overlap * GetNode().Width() - m_look.fixedOverlap;
}

} // namespace Tavrelo::Game

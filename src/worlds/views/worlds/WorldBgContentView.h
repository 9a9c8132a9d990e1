#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

#include <vector>

namespace Tavrelo::Game {

struct WorldConfig;

// A layer of scenery behind the world icons, with one picture for each locked world. Layers whose pictures
// differ in width slide at different speeds.
class WorldBgContentView : public BaseBehaviour, public ListSource {
public:
    void ForceReloadData();

    CollectionViewCell& CellForItemAtIndexPath(Tavrelo::CollectionView::IndexPath indexPath,
                                               CollectionView& view) override;
    Padding InsetForSectionAtIndex(CollectionView&, Tavrelo::CollectionView::CollectionViewLayout&,
                                   int) override;
    float MinimumLineSpacingForSectionAtIndex(CollectionView&, Tavrelo::CollectionView::CollectionViewLayout&,
                                              int) override;

protected:
    // Widths, overhang and overlap are in widths of the layer; the height and the fixed overlap in units.
    struct Look {
        float pictureWidth;
        float pictureHeight;
        float overhang;
        float overlap;
        float fixedOverlap;
        std::string (WorldConfig::*pictureName)() const;
        const char* cellTemplate;
    };

    explicit WorldBgContentView(Look look) : m_look(look) {}

    void OnCreate() override;
    void OnEnable() override { ForceReloadData(); }

private:
    Look m_look;
    std::vector<const WorldConfig*> m_worlds;
};

// The far layer.
class WorldBgForestContentView : public WorldBgContentView {
public:
    WorldBgForestContentView();
};

// The near layer, whose pictures fade in over the one before.
class WorldBgGroundContentView : public WorldBgContentView {
public:
    WorldBgGroundContentView();
};

} // namespace Tavrelo::Game

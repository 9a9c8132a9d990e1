#pragma once

#include "engine/anim/Tween.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"
#include "worlds/views/worlds/WorldIconCell.h"

#include <vector>

namespace Tavrelo::Game {

// The strip of locked worlds. The player cannot drag it: the home page's arrows move it.
class WorldIconContentView : public BaseBehaviour, public ListSource {
public:
    void ForceReloadData();
    // Selects the icon at once, and brings it to the middle. An index outside the strip is ignored.
    void ScrollToIndex(int toIndex, float duration);
    // The same in one jump, which neither the sky nor the residents notice.
    void ScrollToIndexTest(int index);
    // From 0, with the first icon in the middle, to 1.
    float ScrollValue() const { return m_scrollValue; }

    Padding InsetForSectionAtIndex(CollectionView&, Tavrelo::CollectionView::CollectionViewLayout&,
                                   int) override;

protected:
    void OnCreate() override;
    void OnEnable() override { ForceReloadData(); }
    void OnUpdate() override;

private:
    bool HasIcon(int index) const { return index >= 0 && index < std::ssize(m_ViewModels); }
    float ScrollValueOf(int index) const;
    void Select(int index);
    void OnItemCentered(int index);

    std::vector<WorldIconCellViewModel> m_ViewModels;
    float m_scrollValue = 0;
    Tween m_scroll;
};

} // namespace Tavrelo::Game

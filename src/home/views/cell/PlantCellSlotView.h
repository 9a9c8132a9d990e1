#pragma once

#include "framework/BaseBehaviour.h"
#include "home/views/cell/PlantCellStyle.h"
#include "state/rules/PlantCellSlotBaseStyle.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {

class PlantCellContentView;
struct PlantModel;
struct WorldConfig;

// One position of a garden, the player's or a friend's: the base under its plant, and the drop highlight.
class PlantCellSlotView : public BaseBehaviour {
public:
    // 0 to 15, row by row.
    int Index() const;

    Node* FindPlantCellContentViewTransform() const { return FindChild("PlantCellContent"); }
    Node* FindFriendPlantCellContentViewTransform() const { return FindChild("FriendPlantCellContent"); }
    // Null while no plant of the player stands here.
    PlantCellContentView* Cell() const;
    // A raised slot is drawn over its neighbours.
    void SetRaised(bool raised);

    // The base, and the crumbs that fly from it when its plant is lifted.
    AlphaChannelSplitableImage& BaseImage() const { return Child<AlphaChannelSplitableImage>("base"); }
    Node& BaseFragmentObject() const { return Child("base_fragment"); }
    void SetChildrenActive(bool active);
    // For a plant of the player's current world.
    void UpdateSlotBaseImage(const PlantModel& plant);
    void SetBaseStyle(PlantCellSlotBaseStyle style, const WorldConfig* world);
    void FadeBaseTo(float alpha);
    void PlayBaseFragmentAnimation();
    void PlayBasePresentAnimation();

    // The highlight.
    bool IsSlotImageHighlighted() const { return SlotImage().GetColor() == Color::White(); }
    void PerformSlotImageAnimation(bool toHighlighted, bool allowed);
    void PerformNewPlantAniamtion();

protected:
    void OnCreate() override { SetChildrenActive(false); }

private:
    Image& SlotImage() const { return Child<Image>("slot"); }

    bool m_isRaised = false;
};

} // namespace Tavrelo::Game

/*
 * Draws one garden position: the base under its plant, the crumbs that replace the base when it
 * breaks, and the highlight image. Base and crumbs take turns, as the fragment animation hides the
 * base and the present animation hides the crumbs. Each animation first ends the tweens still
 * running on what it is about to change, so that calls may interrupt one another.
 */
#include "home/views/cell/PlantCellSlotView.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "home/views/cell/PlantCellContentView.h"
#include "state/rules/Player.h"
#include "ui/widgets/FixedGridLayoutGroup.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PlantCellSlotView);

namespace {

constexpr float BASE_SECONDS = 0.5f;
// Above the slot's bottom edge. A super plant's plain base sits lower than the ground's split one.
constexpr float SPLIT_BASE_Y = 35;
constexpr float PLAIN_BASE_Y = 8;

} // namespace

int PlantCellSlotView::Index() const {
    return FixedGridLayoutGroup::GetSlotViewOriginalIndex(&GetNode());
}

PlantCellContentView* PlantCellSlotView::Cell() const {
    return FindChild<PlantCellContentView>("PlantCellContent");
}

// Siblings are drawn in order, so the whole row of slots is laid out anew: unraised ones by index,
// then raised ones by index. With only slot 5 raised, the order becomes 0 to 4, 6 to 15, 5. An
// unchanged flag returns early and spares the sort.
void PlantCellSlotView::SetRaised(bool raised) {
    if (raised == std::exchange(m_isRaised, raised)) {
        return;
    }
    std::vector<PlantCellSlotView*> slots = GetNode().Parent()->GetAllInChildren<PlantCellSlotView>();
    std::ranges::sort(slots, {}, [](const auto* slot) { return std::pair(slot->m_isRaised, slot->Index()); });
    for (PlantCellSlotView* slot : slots) {
        slot->GetNode().SetAsLastSibling();
    }
}

void PlantCellSlotView::SetChildrenActive(bool active) {
    BaseImage().GetNode().SetActive(active);
    BaseFragmentObject().SetActive(active);
}

void PlantCellSlotView::UpdateSlotBaseImage(const PlantModel& plant) {
    SetBaseStyle(plant.GetSlotBaseStyle(), Player().GetUserModel().CurrentWorld()->GetWorldConfig());
}

void PlantCellSlotView::SetBaseStyle(PlantCellSlotBaseStyle style, const WorldConfig* world) {
    AlphaChannelSplitableImage& base = BaseImage();
    // The material decides the rest: without one the image is not split and sits at 8 instead of
    // 35. The native size comes last because it depends on the new sprite.
    base.SetMaterial(DisplayAssets::GetPlantBaseMaterial(style, world));
    base.isAlphaChannelSplit = base.GetMaterial() != nullptr;
    base.SetSprite(DisplayAssets::GetPlantBaseSprite(style, world));
    base.GetNode().SetAnchoredY(base.isAlphaChannelSplit ? SPLIT_BASE_Y : PLAIN_BASE_Y);
    base.SetNativeSize();
}

void PlantCellSlotView::FadeBaseTo(float alpha) {
    // Ends tweens of the image, not of its node, so the scaling begun by PlayBasePresentAnimation
    // goes on.
    Tween::KillAllOf(&BaseImage());
    FadeTo(BaseImage(), alpha, BASE_SECONDS);
}

void PlantCellSlotView::PlayBaseFragmentAnimation() {
    Node& crumbs = BaseFragmentObject();
    auto& group = crumbs.Require<CanvasGroup>();
    BaseImage().GetNode().SetActive(false);
    Tween::KillAllOf(&crumbs);
    crumbs.SetActive(true);
    crumbs.SetLocalScale(0);
    // An earlier run leaves the group at alpha 0, so the crumbs must be made opaque before they
    // grow and fade together.
    group.SetAlpha(1);
    Sequence(&crumbs).Append(ScaleTo(crumbs, 1.5f, BASE_SECONDS)).Join(FadeTo(group, 0, BASE_SECONDS));
}

void PlantCellSlotView::PlayBasePresentAnimation() {
    Node& base = BaseImage().GetNode();
    BaseFragmentObject().SetActive(false);
    Tween::KillAllOf(&base);
    base.SetActive(true);
    base.SetLocalScale(0);
    ScaleTo(base, 1, BASE_SECONDS);
    // The fade starts from the current alpha, so it has to be 0 first.
    BaseImage().SetColor(Color::White().WithAlpha(0));
    FadeBaseTo(1);
}

void PlantCellSlotView::PerformSlotImageAnimation(bool toHighlighted, bool allowed) {
    Image& image = SlotImage();
    // Stops a blink begun by PerformNewPlantAniamtion, which would otherwise overwrite the colour
    // set below.
    Tween::KillAllOf(&image);
    image.SetSprite(
        Sprite::Load(allowed ? "ui_common_sheets/bg_ground_02" : "ui_common_sheets/bg_ground_01"));
    image.SetColor(toHighlighted ? Color::White() : Color::Clear());
}

void PlantCellSlotView::PerformNewPlantAniamtion() {
    constexpr int BLINKS = 6;
    constexpr float BLINK_SECONDS = 0.15f;
    constexpr float LAST_FADE_SECONDS = 0.6f;
    // Starts the blinking from a clear image with the sprite for an allowed drop.
    PerformSlotImageAnimation(false, true);
    Image& image = SlotImage();
    const Sequence blinks(&image);
    const auto colourTo = [&image](Color colour, float seconds) {
        return ColorValueTo(
            &image, [&image] { return image.GetColor(); }, colour, seconds,
            [&image](Color value) { image.SetColor(value); });
    };
    // Five blinks of 0.3 seconds and a last one of 0.75 take 2.25 seconds, and the image ends
    // clear.
    for (int blink = 1; blink <= BLINKS; ++blink) {
        blinks.Append(colourTo(Color::White(), BLINK_SECONDS));
        blinks.Append(colourTo(Color::Clear(), blink == BLINKS ? LAST_FADE_SECONDS : BLINK_SECONDS));
    }
}

} // namespace Tavrelo::Game

#include "tasks/views/TutorialOverlay.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationService.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "tasks/views/TutorialAnimationView.h"

namespace Tavrelo::Game {
namespace {

constexpr float LIT_MARGIN = 44;
// Between the end of a button's word and the fingertip beside it.
constexpr float WORD_CLEARANCE = 12;
// The fingertip stays this share of the way from the middle to the button's edge at most.
constexpr float FARTHEST_FINGERTIP = 0.9f;
constexpr float DEEP_SHADE = 0.85f;
constexpr float LIGHT_SHADE = 0.3f;
// The share of the remaining way that the shade covers in a second, if it kept its pace.
constexpr float SHADE_PACE = 14;

Rect WithLitMargin(const Rect& area) {
    return Rect::FromCorners(area.Min() - LIT_MARGIN, area.Max() + LIT_MARGIN);
}

Rect Overlap(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::max(a.x, b.x), std::max(a.y, b.y)},
                             {std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)});
}

Rect Enclosing(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

// A dialog darkens the screen by itself.
bool IsOnDialog(const Node& node) {
    const Canvas* canvas = node.GetInParents<Canvas>();
    return canvas && canvas->Layer() == CanvasLayer::Dialog;
}

// The words that the hand could hide: the target's own, or those of the button that it is the picture of.
std::vector<Text*> WordsOf(const Node& target) {
    std::vector<Text*> words = target.GetAllInChildren<Text>();
    const Button* button = target.GetInParents<Button>();
    if (words.empty() && button) {
        words = button->GetNode().GetAllInChildren<Text>();
    }
    return words;
}

} // namespace

LUMFERN_COMPONENT(TutorialOverlay);

void TutorialOverlay::UpdateDailogLocation(const TutorialStepConfig& step) {
    if (step.gDescLocation == TutorialDescLocation::None || step.gDailogStr.empty()) {
        HideDialog();
        return;
    }
    Node& dialog = Child("Dialog");
    Text& sentence = dialog.Child<Text>("guide_text");
    const std::string text = Tr(step.gDailogStr);
    if (dialog.ActiveSelf() && sentence.GetText() != text) {
        dialog.Require<ClipPlayer>().Play("speak");
    }
    sentence.SetText(text);
    dialog.SetAnchoredY(TutorialConfigDatabase::Instance().GetDailogLocation(step.gDescLocation));
    dialog.Child("next").SetActive(step.gOperation == TutorialStepOperation::ClickDailog);
    dialog.SetActive(true);
}

void TutorialOverlay::HideDialog() {
    SetActiveAt("Dialog", false);
}

void TutorialOverlay::PointAt(const Node& target, const TutorialStepConfig& step) {
    // The whole lit spot on the screen answers, so that a tap on a bubble drawn over its plant's edge is not
    // lost.
    const Rect lit = WithLitMargin(AreaOf(target));
    SwitchLayers(true, true, false);
    PatchSizeAndPos(Overlap(lit, AreaOf(Child("root"))), Child("button"));
    Shade(IsOnDialog(target) ? LIGHT_SHADE : DEEP_SHADE, lit);
    if (step.gAnimationType != TutorialAnimationType::Click) {
        return;
    }
    PatchPos(target, step);
    if (!Hand().isPlaying()) {
        Hand().GetNode().SetActive(true);
        Hand().PlayClick(true);
    }
}

void TutorialOverlay::ShowDrag(const Node& from, const Node& to, const TutorialStepConfig& step) {
    const Rect both = Enclosing(AreaOf(from), AreaOf(to));
    Rect touchable = both;
    // Any plant may leave the grid, for the one pointed at may be locked or merging.
    if (from.Parent() != to.Parent()) {
        for (const Node* slot : from.Parent()->ChildSpan()) {
            touchable = Enclosing(touchable, AreaOf(*slot));
        }
    }
    SwitchLayers(false, false, true);
    PatchSizeAndPos(touchable, Child("home"));
    Shade(DEEP_SHADE, WithLitMargin(both));
    PatchPos(from, step);
    Hand().GetNode().SetActive(true);
    Hand().PlayDrag(to.WorldRect().Center(), true);
}

void TutorialOverlay::OfferTapAnywhere() {
    SwitchLayers(true, true, false);
    PatchSizeAndPos(AreaOf(Child("root")), Child("button"));
    m_shadeStrength = 0;
}

void TutorialOverlay::BlockTouches() {
    SwitchLayers(false, true, false);
    m_shadeStrength = 0;
}

void TutorialOverlay::LetTouchesThrough() {
    SwitchLayers(false, false, false);
    m_shadeStrength = 0;
}

void TutorialOverlay::EndStep() {
    Hand().StopAnimation();
    Hand().GetNode().SetActive(false);
    SwitchLayers(false, true, false);
}

void TutorialOverlay::OnEnable() {
    m_screenSize = Screen::Size();
}

void TutorialOverlay::OnLateUpdate() {
    const Vec2 screenSize = Screen::Size();
    const bool isReshaped = std::exchange(m_screenSize, screenSize) != screenSize;
    const float progress = isReshaped ? 1.0f : Clamp01(SHADE_PACE * FrameLoop::DeltaSeconds());
    Node& shade = Child("shade");
    CanvasGroup& group = shade.Require<CanvasGroup>();
    group.SetAlpha(Lerp(group.Alpha(), m_shadeStrength, progress));
    shade.SetLocalPosition(Lerp(shade.LocalPosition(), m_litArea.Center(), progress));
    shade.SetSize(Lerp(shade.Size(), m_litArea.Size(), progress));
}

TutorialAnimationView& TutorialOverlay::Hand() const {
    return Child<TutorialAnimationView>("AnimationView");
}

Rect TutorialOverlay::AreaOf(const Node& node) const {
    const Rect world = node.WorldRect();
    return Rect::FromCorners(GetNode().WorldToLocal(world.Min()), GetNode().WorldToLocal(world.Max()));
}

void TutorialOverlay::PatchSizeAndPos(const Rect& area, Node& node) const {
    node.SetLocalPosition(area.Center());
    node.SetSize(area.Size());
}

void TutorialOverlay::PatchPos(const Node& target, const TutorialStepConfig& step) const {
    Node& hand = Hand().GetNode();
    hand.SetLocalPosition(FingertipOn(target, step.gIsPointerNeedsInvert));
    const Vec2 scale = hand.LocalScale();
    const float width = std::abs(scale.x);
    hand.SetLocalScale({step.gIsPointerNeedsInvert ? -width : width, scale.y});
}

// The hand falls below and to one side of its fingertip. On a button with a word, the fingertip rests just
// past the word's end on that side, so that the hand leaves the word to be read; elsewhere in the middle.
Vec2 TutorialOverlay::FingertipOn(const Node& target, bool mirrored) const {
    const Rect area = AreaOf(target);
    float wordReach = 0;
    for (Text* word : WordsOf(target)) {
        if (!word->IsActiveAndEnabled() || word->GetText().empty() || word->GetNode().Width() <= 0) {
            continue;
        }
        const Rect box = AreaOf(word->GetNode());
        const float halfInk = word->PreferredWidth() / 2 * box.width / word->GetNode().Width();
        const float reach = mirrored ? area.Center().x - (box.Center().x - halfInk)
                                     : box.Center().x + halfInk - area.Center().x;
        wordReach = std::max(wordReach, reach + WORD_CLEARANCE);
    }
    const float offset = std::min(wordReach, area.width / 2 * FARTHEST_FINGERTIP);
    return {area.Center().x + (mirrored ? -offset : offset), area.Center().y};
}

void TutorialOverlay::SwitchLayers(bool button, bool root, bool home) {
    SetActiveAt("button", button);
    SetActiveAt("root", root);
    SetActiveAt("home", home);
}

void TutorialOverlay::Shade(float strength, const Rect& litArea) {
    m_shadeStrength = strength;
    m_litArea = litArea;
}

} // namespace Tavrelo::Game

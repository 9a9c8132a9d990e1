#include "tasks/views/TutorialOverlay.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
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
constexpr float DEEP_SHADE = 0.85f;
constexpr float LIGHT_SHADE = 0.3f;
// The share of the remaining way that the shade covers in a second, if it kept its pace.
constexpr float SHADE_PACE = 14;

Rect WithLitMargin(const Rect& area) {
    return Rect::FromCorners(area.Min() - LIT_MARGIN, area.Max() + LIT_MARGIN);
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

} // namespace

LUMFERN_COMPONENT(TutorialOverlay);

void TutorialOverlay::UpdateDailogLocation(const TutorialStepConfig& step) {
    if (step.gDescLocation == TutorialDescLocation::None || step.gDailogStr.empty()) {
        HideDialog();
        return;
    }
    Node& dialog = Child("stage/Dialog");
    Text& sentence = dialog.Child<Text>("guide_text");
    const std::string text = Tr(step.gDailogStr);
    if (dialog.ActiveSelf() && sentence.GetText() != text) {
        dialog.Require<ClipPlayer>().Play("speak");
    }
    sentence.SetText(text);
    PlaceStage(step.gDescLocation);
    dialog.SetAnchoredY(TutorialConfigDatabase::Instance().GetDailogLocation(step.gDescLocation));
    dialog.Child("next").SetActive(step.gOperation == TutorialStepOperation::ClickDailog);
    dialog.SetActive(true);
}

void TutorialOverlay::HideDialog() {
    SetActiveAt("stage/Dialog", false);
}

// The places count from the middle of the reference screen. A taller screen gives its height to the pages'
// lists, whose first rows then stand higher: a bubble at the top keeps its distance from the top and stands
// above its place, so that it leaves those rows to be read.
void TutorialOverlay::PlaceStage(TutorialDescLocation place) {
    const bool isAtTop = place == TutorialDescLocation::Top;
    const Vec2 edge = isAtTop ? Vec2{0.5f, 1} : Vec2{0.5f, 0.5f};
    Node& stage = Child("stage");
    stage.SetAnchors(edge, edge);
    stage.SetPivot(edge);
    Child("stage/Dialog").SetPivot(isAtTop ? Vec2{0.5f, 0} : Vec2{0.5f, 0.5f});
}

void TutorialOverlay::PointAt(const Node& target, const TutorialStepConfig& step) {
    const Rect area = AreaOf(target);
    SwitchLayers(true, true, false);
    PatchSizeAndPos(area, Child("button"));
    Shade(IsOnDialog(target) ? LIGHT_SHADE : DEEP_SHADE, WithLitMargin(area));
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

// The whole page stays in the shade, with no spot lit, so that nothing looks ready for a tap that is not
// taken.
void TutorialOverlay::BlockTouches() {
    SwitchLayers(false, true, false);
    Shade(DEEP_SHADE, Rect::FromCorners(m_litArea.Center(), m_litArea.Center()));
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
    hand.SetLocalPosition(AreaOf(target).Center());
    const Vec2 scale = hand.LocalScale();
    const float width = std::abs(scale.x);
    hand.SetLocalScale({step.gIsPointerNeedsInvert ? -width : width, scale.y});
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

/*
 * Plays the motion of one plant cell, from the idle sway to the merge and level-up effects. The
 * effects are clips on the Effect child; their events reach OnEffectEvent, which starts the
 * matching tweens or changes the face, so the clips set the timing. Tweens are held apart by
 * target: the plant's group sways, the picture's node rises and falls, and the image itself fades,
 * so one can be killed while the others run. The plant comes from the sibling
 * PlantCellContentView, which must hold one before a tap or a clip event arrives.
 */
#include "home/views/cell/PlantCellAnimator.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/LocalizationService.h"
#include "home/views/cell/PlantCellContentView.h"
#include "home/views/cell/PlantCellSlotView.h"
#include "state/rules/PlantConfig.h"
#include "state/views/PlantImageView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PlantCellAnimator);

namespace {

constexpr float CELL_MOVE_SECONDS = 0.5f;
constexpr float RAISED_PLANT_Y = 50;
constexpr float RAISED_PLANT_SCALE = 1.1f;
constexpr float SWAY_SCALE = 1.1f;
constexpr float JUMP_SECONDS = 0.3f;
constexpr std::string_view MERGE_STONE = "plant/plant_synthesis";

// Presence is both alpha and scale: 1 is a full stone, 0 none. Both tweens sit in one sequence on
// the stone, so killing by the stone ends them together.
void MoveStoneTo(Node& stone, float presence) {
    Tween::KillAllOf(&stone);
    Sequence(&stone)
        .Append(FadeTo(stone.Require<CanvasGroup>(), presence, CELL_MOVE_SECONDS))
        .Join(ScaleTo(stone, presence, CELL_MOVE_SECONDS));
}

} // namespace

PlantCellContentView& PlantCellAnimator::Cell() const {
    return Sibling<PlantCellContentView>();
}

PlantImageView& PlantCellAnimator::PlantImage() const {
    return Child<PlantImageView>("plant/plant");
}

ClipPlayer& PlantCellAnimator::Effect() const {
    return Child<ClipPlayer>("Effect");
}

void PlantCellAnimator::OnCreate() {
    Effect().onEvent.Add(this, &PlantCellAnimator::OnEffectEvent);
}

void PlantCellAnimator::Reset() {
    StopEffect();
    // The sway has the plant's group as its target and ends here too, so PlayWaveAnimation has to
    // be called again for the next plant.
    for (Node* node : {&GetNode(), &Child("plant"), &PlantImage().GetNode(), &Child("LevelupText")}) {
        Tween::KillAllOf(node);
        node->SetLocalScale(1);
    }
    GetNode().SetAnchoredPosition(Vec2(0));
    PlantImage().GetNode().SetAnchoredY(0);
    SetActiveAt("LevelupText", false);
}

void PlantCellAnimator::PlayWaveAnimation() {
    // A second call lets the sway run on instead of jerking it back to its start.
    if (m_WaveSequence.IsActive()) {
        return;
    }
    // On the plant's group, so that it does not fight the rise and fall of the picture inside it.
    Node& group = Child("plant");
    // One second up to 1.1 of the height and one second back, for ever. The width does not change.
    m_WaveSequence = Sequence(&group)
                         .Append(ScaleYTo(group, SWAY_SCALE, 1))
                         .Append(ScaleYTo(group, 1, 1))
                         .SetLoops(Tween::FOREVER);
}

void PlantCellAnimator::PauseWaveAnimation() {
    // A killed sway leaves the group at whatever height it had reached, so the scale is put back
    // by hand.
    m_WaveSequence.Kill();
    Child("plant").SetLocalScale(1);
}

bool PlantCellAnimator::IsPlantImageDisappeared() const {
    // True partway through a fade as well, not just at alpha 0.
    return PlantImage().GetColor().a != 1;
}

void PlantCellAnimator::PlayPlantClickAnimation(bool click) {
    const EnumPlantState state = Cell().GetPlantModel()->State;
    // A merging plant's picture is hidden and a locked one stays put, so neither rises.
    if (state == EnumPlantState::Synthesising || state == EnumPlantState::Locked) {
        return;
    }
    if (IsPlantImageDisappeared()) {
        FadePlantTo(1);
    }
    // Ends a rise or fall that is still running, and the new one starts from where the plant is.
    // The fade begun above survives, because it has the image as its target and not the node.
    Tween::KillAllOf(&PlantImage().GetNode());
    if (click) {
        PlayPlantMoveUpAnimation();
        PauseWaveAnimation();
    } else {
        PlayPlantMoveDownAnimation();
        PlayWaveAnimation();
    }
}

void PlantCellAnimator::PlayPlantMoveUpAnimation() {
    Node& plant = PlantImage().GetNode();
    AnchorMoveYTo(plant, RAISED_PLANT_Y, CELL_MOVE_SECONDS);
    ScaleTo(plant, RAISED_PLANT_SCALE, CELL_MOVE_SECONDS);
    // The label and the base change places: a raised plant shows its growth text and no base, and
    // the fall reverses both.
    FadeLabelTo("GrowthName", 1);
    FadeBaseTo(0);
}

void PlantCellAnimator::PlayPlantMoveDownAnimation() {
    Node& plant = PlantImage().GetNode();
    AnchorMoveYTo(plant, 0, CELL_MOVE_SECONDS);
    ScaleTo(plant, 1, CELL_MOVE_SECONDS);
    FadeLabelTo("GrowthName", 0);
    FadeBaseTo(1);
}

void PlantCellAnimator::FadeLabelTo(std::string_view label, float alpha) {
    auto& group = Child<CanvasGroup>(label);
    Tween::KillAllOf(&group);
    FadeTo(group, alpha, CELL_MOVE_SECONDS);
}

void PlantCellAnimator::FadeBaseTo(float alpha) {
    // The base belongs to the slot, so a cell whose parent is no slot has none to fade.
    if (PlantCellSlotView* slot = Cell().slotView()) {
        slot->FadeBaseTo(alpha);
    }
}

void PlantCellAnimator::FadePlantTo(float alpha) {
    Tween::KillAllOf(&PlantImage());
    FadeTo(PlantImage(), alpha, CELL_MOVE_SECONDS);
}

void PlantCellAnimator::PlayPlantJumpAnimation() {
    Node& plant = PlantImage().GetNode();
    Tween::KillAllOf(&plant);
    // A hop of 0.3 seconds up and 0.3 down. It replaces any other motion of the picture's node.
    Sequence(&plant)
        .Append(AnchorMoveYTo(plant, RAISED_PLANT_Y, JUMP_SECONDS).SetEase(Ease::InQuad))
        .Append(AnchorMoveYTo(plant, 0, JUMP_SECONDS).SetEase(Ease::InQuad));
}

void PlantCellAnimator::PlaySynthesisStoneImageAppearAnimation() {
    MoveStoneTo(Child(MERGE_STONE), 1);
}

void PlantCellAnimator::PlaySynthesisStoneImageDisappearAnimation() {
    MoveStoneTo(Child(MERGE_STONE), 0);
}

bool PlantCellAnimator::IsShowingStone() const {
    // The closing clips do not count. DrawMerging uses this to decide whether the effect has to
    // start over.
    return Effect().GetNode().ActiveSelf() &&
           (Effect().CurrentClip() == "appear_compound" || Effect().CurrentClip() == "whirling_compound");
}

void PlantCellAnimator::PlayEffect(std::string_view clip, std::function<void()> then) {
    Effect().GetNode().SetActive(true);
    Effect().PlayThen(clip, std::move(then));
}

// Undoes what an effect may leave behind at any point: a hidden or faded picture, a visible stone,
// a running clip. Sway, position and scale are not touched; those are for Reset and
// PauseWaveAnimation.
void PlantCellAnimator::StopEffect() {
    Effect().Reset();
    Effect().GetNode().SetActive(false);
    SetActiveAt(MERGE_STONE, false);
    Tween::KillAllOf(&PlantImage());
    PlantImage().SetColor(Color::White());
    PlantImage().GetNode().SetActive(true);
}

void PlantCellAnimator::PlaySynthesisingAnimation_Phase1() {
    // The result stays a secret until the merge is over.
    PlantImage().GetNode().SetActive(false);
    SetActiveAt(MERGE_STONE, true);
    // The stone starts from nothing and grows when the clip sends compound_stone_jump.
    Child(MERGE_STONE).SetLocalScale(0);
    PlayEffect("appear_compound", [this] { PlaySynthesisingAnimation_Phase2(); });
}

void PlantCellAnimator::PlaySynthesisingAnimation_Phase2() {
    // Nothing follows this clip by itself. The merge stays in this phase until phase 3 or
    // StopEffect replaces it.
    Effect().Play("whirling_compound");
}

void PlantCellAnimator::PlaySynthesisingAnimation_Phase3() {
    SetActiveAt(MERGE_STONE, true);
    // Phase 1 switched the picture's node off, and StopEffect is what switches it on again, so
    // that has to have run before this. Here the picture merely turns transparent, for the
    // compound_plant_up event to fade it in.
    Tween::KillAllOf(&PlantImage());
    PlantImage().SetAlpha(0);
    PlayEffect("disappear_compound", [this] { PlaySynthesisingAnimation_Phase4(); });
}

void PlantCellAnimator::PlaySynthesisingAnimation_Phase4() {
    PlayEffect("star", [this] {
        // Leaves the picture opaque even if a fade has not finished. The sway was paused for the
        // merge and starts again here.
        StopEffect();
        PlayWaveAnimation();
    });
}

void PlantCellAnimator::PlayGrowthCompleteAnimation() {
    StopEffect();
    PlayEffect("levelup", [this] { StopEffect(); });
}

void PlantCellAnimator::OnEffectEvent(const std::string& event) {
    const int stage = Cell().GetPlantModel()->GetPlantImageViewModel().plantGrowthStage;
    // Event names are the contract with the clips: one that matches no branch is ignored without a
    // sound.
    if (event == "hit" || event == "drag") {
        ShowFace(stage, EnumPlantEmotionType::Surprise);
    } else if (event == "normal") {
        ShowFace(stage, EnumPlantEmotionType::Smile);
    } else if (event == "levelup_plant_change") {
        ShowFace(stage, EnumPlantEmotionType::Happy);
    } else if (event == "levelup_plant_jump") {
        PlayPlantJumpAnimation();
    } else if (event == "levelup_word") {
        PlayLevelUpTextMoveUpAnimation();
    } else if (event == "ground_alpha_01" || event == "ground_alpha_02") {
        // The first event clears the base away and the second brings it back.
        FadeBaseTo(event == "ground_alpha_02" ? 1 : 0);
    } else if (event == "compound_stone_jump") {
        PlaySynthesisStoneImageAppearAnimation();
    } else if (event == "compound_stone_alpha_01") {
        PlaySynthesisStoneImageDisappearAnimation();
    } else if (event == "compound_plant_alpha_01") {
        FadePlantTo(0);
    } else if (event == "compound_plant_up") {
        FadePlantTo(1);
    }
}

void PlantCellAnimator::ShowFace(int stage, EnumPlantEmotionType face) {
    // Draws the face without storing it in the model, so the next UpdateViewContents returns to
    // the model's own emotion.
    Cell().ShowPicture(Cell().GetPlantModel()->GetPlantConfig()->GetPlantImageViewModel(stage, face));
}

void PlantCellAnimator::PlayLevelUpTextMoveUpAnimation() {
    const int stage = Cell().GetPlantModel()->GrowthStage;
    // Stage 1 reads as a level with its number; from stage 2 on the text says that the plant is at
    // its highest.
    SetTextAt("LevelupText",
              stage > 1 ? Tr("home.plant.growth.levelmax") : Tr("home.plant.growth.level", stage));

    Node& word = Child("LevelupText");
    auto& group = word.Require<CanvasGroup>();
    Tween::KillAllOf(&word);
    word.SetActive(true);
    word.SetAnchoredPosition({0, -150});
    group.SetAlpha(1);
    // Two seconds of rising from -150 to 200, then one of fading. The node stays active at alpha 0
    // afterwards, until Reset or HideContents switches it off.
    Sequence(&word).Append(AnchorMoveYTo(word, 200, 2)).Append(FadeTo(group, 0, 1));
}

} // namespace Tavrelo::Game

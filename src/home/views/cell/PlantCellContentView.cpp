/*
 * Shows one plant in its cell and turns taps, buttons and the plant's state into what is seen
 * there. RestingStyle derives a style from the plant, a tap switches between that and its opened
 * form, and SetCellStyle hands real changes to HandleCellStyleChangedTo, which draws the cell,
 * moves the button fan and tells the slot. Motion is left to the sibling animator, whose effects a
 * style change may stop. The tap, drawing and collecting methods read m_PlantModel unchecked, so
 * SetPlantModel has to supply a plant first.
 */
#include "home/views/cell/PlantCellContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/Util.h"
#include "home/rules/PlantBoosts.h"
#include "home/views/HomePage.h"
#include "home/views/cell/DestinationPlantImageView.h"
#include "home/views/cell/PlantCellAnimator.h"
#include "home/views/cell/PlantCellContentCurveLayoutGroup.h"
#include "home/views/cell/PlantCellSlotView.h"
#include "home/views/cell/PlantRubyBoostButton.h"
#include "state/rules/Player.h"
#include "state/views/PlantImageView.h"
#include "tasks/rules/TutorialConfigDatabase.h"
#include "ui/alerts/AlertController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(PlantCellContentView)
    .Method("OnClicked", &PlantCellContentView::OnClicked)
    .Method("OnUnlockButtonClicked", &PlantCellContentView::OnUnlockButtonClicked)
    .Method("OnCollectButtonClickedForTutorial", &PlantCellContentView::OnCollectButtonClickedForTutorial);

namespace {

constexpr std::string_view CELL_INFO_BUTTON = "ActionButtons/PlantInfoButton";
constexpr std::string_view CELL_RUBY_BUTTON = "ActionButtons/PlantRubyBoostButton";
constexpr std::string_view CELL_VIDEO_BUTTON = "ActionButtons/PlantVideoButton";
constexpr std::string_view CELL_UNLOCK_BUTTON = "ActionButtons/PlantUnlockButton";
constexpr std::string_view CELL_BUBBLE = "plant/plant/PlantCollectButton";
constexpr std::string_view CELL_LOCK = "plant/plant_locked";

bool IsBubbleStyle(PlantCellStyle style) {
    return style == PlantCellStyle::CurrencyGenerator_NotFully ||
           style == PlantCellStyle::CurrencyGenerator_Fully;
}

// The style with the buttons open, for a resting style that has one.
PlantCellStyle OpenedStyleOf(PlantCellStyle resting) {
    switch (resting) {
    case PlantCellStyle::Normal:
        return PlantCellStyle::NormalTouchUpInside;
    case PlantCellStyle::Synthesising:
        return PlantCellStyle::SynthesisingTouchUpInside;
    case PlantCellStyle::Locked:
        return PlantCellStyle::LockedTouchUpInside;
    // The bubble styles have no opened form and come back unchanged, so tapping a plant at rest
    // with a bubble opens no buttons.
    default:
        return resting;
    }
}

// The growth time left, or the plant's name once it grows no more.
std::string GrowthText(const PlantModel& plant) {
    if (!plant.IsGrowable()) {
        return Tr(fmt::format("{}.name", plant.GetPlantConfig()->ResourceId));
    }
    return Util::ToCountDownFormatString(plant.GrowthNextRemainSeconds());
}

bool TutorialWantsCountdowns() {
    UserModel& user = Player().GetUserModel();
    // Countdowns show throughout the main tutorial. For the task-order one it must also be the
    // running mode, so between the two they are off.
    return !user.HasTutorialFinished(TutorialPageMode::Main) ||
           (!user.HasTutorialFinished(TutorialPageMode::TaskOrder) &&
            TutorialConfigDatabase::Instance().GetMode() == TutorialPageMode::TaskOrder);
}

} // namespace

PlantCellAnimator& PlantCellContentView::Animator() const {
    return Sibling<PlantCellAnimator>();
}

PlantCellContentCurveLayoutGroup& PlantCellContentView::ActionFan() const {
    return Child<PlantCellContentCurveLayoutGroup>("ActionButtons");
}

PlantCellSlotView* PlantCellContentView::slotView() const {
    // Null when the parent has no slot view, so callers test it before use.
    return GetNode().Parent()->Get<PlantCellSlotView>();
}

int PlantCellContentView::slotViewOriginalIndex() const {
    // 0 also stands for having no slot, so it does not prove that the cell is in one.
    return slotView() ? slotView()->Index() : 0;
}

void PlantCellContentView::OnEnable() {
    LocalizationService::Instance().OnLanguageChanged.Add(this, &PlantCellContentView::OnLanguageChanged);
    // An empty cell may come up with the nodes as the scene has them, so they are switched off
    // here.
    if (!m_PlantModel) {
        HideContents();
    }
    Animator().PlayWaveAnimation();
}

void PlantCellContentView::OnDisable() {
    LocalizationService::Instance().OnLanguageChanged.Remove(this);
    BaseBehaviour::OnDisable();
}

void PlantCellContentView::OnLanguageChanged(LocalizationService&) {
    if (m_PlantModel) {
        UpdateViewContents();
    }
}

void PlantCellContentView::OnCreate() {
    WhenClicked(CELL_INFO_BUTTON, &PlantCellContentView::OnInfoButtonClicked);
    WhenClicked(CELL_RUBY_BUTTON, &PlantCellContentView::OnRubyBoostButtonClicked);
    WhenClicked(CELL_VIDEO_BUTTON, &PlantCellContentView::OnRubyVideoButtonClicked);
    WhenClicked(CELL_UNLOCK_BUTTON, &PlantCellContentView::OnUnlockButtonClicked);
    // The fan's place in the scene is noted once. Each opening offsets from this value and not
    // from the current place, or the lowering for a locked plant would add up.
    m_actionFanPosition = ActionFan().GetNode().AnchoredPosition();
}

void PlantCellContentView::SetPlantModel(PlantPtr plant, bool updateContentsNow) {
    // Compared before the move below, which empties the parameter.
    const bool isAnother = plant != m_PlantModel;
    m_PlantModel = std::move(plant);
    if (isAnother) {
        // None differs from every resting style, so the next UpdateCellStyle draws the new plant
        // in full. Buttons of the old plant fold without animation, as it is no longer there to
        // fold them over.
        m_CellStyle = PlantCellStyle::None;
        Animator().Reset();
        DismissActionButtonsImmediately();
    }
    // Another plant is drawn even when the caller did not ask for it; the same plant is drawn
    // again on request. A null plant leaves the cell reset and without new contents.
    if (m_PlantModel && (updateContentsNow || isAnother)) {
        UpdateViewContents();
    }
}

void PlantCellContentView::UpdateViewContents() {
    ShowPicture(m_PlantModel->GetPlantImageViewModel());
    // White is fully opaque, so this also brings back a picture that an effect had faded.
    Child<PlantImageView>("plant/plant").SetColor(Color::White());
    UpdateActionButtonsContents();
}

void PlantCellContentView::ShowPicture(const PlantImageViewModel& picture) {
    auto& image = Child<PlantImageView>("plant/plant");
    image.UpdateWithPlantViewModel(picture);
    // The size follows the new picture, so the picture is set first. One 200 wide is shown at 190
    // up to stage 1, and at 160 from stage 2.
    image.GetNode().SetSize(image.NativeSize() * GardenScaleOf(picture.plantGrowthStage));
}

float PlantCellContentView::GardenScaleOf(int growthStage) {
    constexpr float YOUNG_SCALE = 0.95f;
    constexpr float GROWN_SCALE = 0.8f;
    return growthStage > 1 ? GROWN_SCALE : YOUNG_SCALE;
}

void PlantCellContentView::SetEmotion(EnumPlantEmotionType emotion) {
    if (m_PlantModel) {
        // Stored in the model, so the face outlasts later redraws, unlike one that a clip event
        // shows.
        m_PlantModel->EmotionType = emotion;
        UpdateViewContents();
    }
}

PlantCellStyle PlantCellContentView::RestingStyle() const {
    // The order ranks the states: a locked or merging plant shows no bubble, whatever it has
    // stored.
    if (m_PlantModel->State == EnumPlantState::Locked) {
        return PlantCellStyle::Locked;
    }
    if (m_PlantModel->State == EnumPlantState::Synthesising) {
        return PlantCellStyle::Synthesising;
    }
    if (!m_PlantModel->NeedShowCollectBubble()) {
        return PlantCellStyle::Normal;
    }
    return m_PlantModel->IsFullyStoredCurrency() ? PlantCellStyle::CurrencyGenerator_Fully
                                                 : PlantCellStyle::CurrencyGenerator_NotFully;
}

bool PlantCellContentView::HasOpenButtons() const {
    return m_CellStyle == PlantCellStyle::NormalTouchUpInside ||
           m_CellStyle == PlantCellStyle::SynthesisingTouchUpInside ||
           m_CellStyle == PlantCellStyle::LockedTouchUpInside;
}

void PlantCellContentView::UpdateCellStyle() {
    if (!m_PlantModel) {
        return;
    }
    // Goes to the resting style even from an opened one, so calling this also shuts the buttons.
    SetCellStyle(RestingStyle());
    // Sent on each call that ends with a bubble, not just when the bubble first appears.
    if (IsBubbleStyle(m_CellStyle)) {
        Send(MessageType::View_Tutorial_OnContinuation, {{"Tag", "GenEnergy"}}, this);
    }
}

void PlantCellContentView::OnClicked() {
    AudioManager::Instance().PlayAudio(AudioType::ClickPlant);
    const PlantCellStyle resting = RestingStyle();
    // A resting Normal cell becomes NormalTouchUpInside, and the next tap makes it Normal again.
    // If the plant's state has changed since the last drawing, the style no longer equals the
    // resting one, and the tap brings the cell up to date instead of opening it.
    SetCellStyle(m_CellStyle == resting ? OpenedStyleOf(resting) : resting);
}

// The same style is drawn again for a bubble of another currency, and for one that collecting has hidden
// before the style followed, as the plant may have earned another by then.
void PlantCellContentView::SetCellStyle(PlantCellStyle style) {
    if (style == m_CellStyle && !(IsBubbleStyle(style) && !Child(CELL_BUBBLE).ActiveSelf())) {
        // A plant that produces nothing has no currency to compare, so an unchanged style ends
        // here.
        const std::optional<CurrencyType> produced = ProducedCurrency();
        if (!produced || *produced == m_bubbleCurrencyType) {
            return;
        }
    }
    // The new style is stored before drawing, because HasOpenButtons and the Draw methods read it
    // from the member. The old one would be lost by then and is passed along.
    const PlantCellStyle previous = std::exchange(m_CellStyle, style);
    HandleCellStyleChangedTo(style, previous);
}

void PlantCellContentView::HandleCellStyleChangedTo(PlantCellStyle style, PlantCellStyle previous) {
    const bool isOpen = HasOpenButtons();
    // Being carried outranks the plant's state, so a merging plant in the hand is not drawn as
    // merging.
    if (style == PlantCellStyle::Dragging || style == PlantCellStyle::DraggingHovering) {
        DrawCarried();
    } else if (m_PlantModel->State == EnumPlantState::Synthesising) {
        DrawMerging();
    } else if (m_PlantModel->State == EnumPlantState::Locked) {
        DrawLocked();
    } else {
        DrawStanding(previous);
    }
    // These follow the drawing on purpose: DrawCarried switches off the lock and the destinations,
    // and a plant that hovers over another needs its destinations on again.
    SetActiveAt(CELL_LOCK, m_PlantModel->State == EnumPlantState::Locked);
    SetActiveAt("SynthesisDestinations", style == PlantCellStyle::DraggingHovering);
    Animator().FadeLabelTo("SynthesisName", style == PlantCellStyle::SynthesisingTouchUpInside ? 1 : 0);

    if (isOpen) {
        PlayActionButtonsShowAnimation();
    } else {
        PlayActionButtonsDismissAnimation();
    }
    // A carried cell may have no slot to tell.
    if (PlantCellSlotView* slot = slotView()) {
        slot->SetRaised(isOpen);
    }
}

void PlantCellContentView::DrawStanding(PlantCellStyle previous) {
    // A bubble that comes or goes lets an effect play on.
    const bool wasAtRest = previous == PlantCellStyle::Normal || IsBubbleStyle(previous);
    // From Normal to a bubble nothing here runs, and a level-up clip plays to its end. From an
    // opened, carried or merging style, or from None, the effect stops, the picture is redrawn and
    // the click animation settles the plant, which also restarts the sway.
    if (HasOpenButtons() || !wasAtRest) {
        Animator().StopEffect();
        UpdateViewContents();
        Animator().PlayPlantClickAnimation(HasOpenButtons());
    }
    SetActiveAt("GrowthName", m_PlantModel->IsGrowable());
    // Set on every drawing, so a bubble that collecting has hidden comes back if the plant has
    // earned again.
    SetActiveAt(CELL_BUBBLE, IsBubbleStyle(m_CellStyle));
    if (IsBubbleStyle(m_CellStyle)) {
        ShowBubble(m_CellStyle == PlantCellStyle::CurrencyGenerator_Fully);
    }
}

// Folding a merging plant's buttons starts its effect from the stone's appearance again.
void PlantCellContentView::DrawMerging() {
    Animator().PauseWaveAnimation();
    SetActiveAt("GrowthName", false);
    SetActiveAt(CELL_BUBBLE, false);
    // Tapping open a merging plant whose stone already shows leaves the clip alone. Any other case
    // starts from phase 1, for instance a plant just put down after being carried.
    if (m_CellStyle == PlantCellStyle::Synthesising || !Animator().IsShowingStone()) {
        Animator().PlaySynthesisingAnimation_Phase1();
    }
}

void PlantCellContentView::DrawLocked() {
    Animator().StopEffect();
    Animator().PauseWaveAnimation();
    // An earlier plant that was raised, or a clip, may have faded the slot's base out.
    Animator().FadeBaseTo(1);
    SetActiveAt("GrowthName", false);
    SetActiveAt(CELL_BUBBLE, false);
}

void PlantCellContentView::DrawCarried() {
    HideContents();
    // The sway is started again by DrawStanding once the plant is put down.
    Animator().PauseWaveAnimation();
}

// Leaves the picture and the bubble as they are.
void PlantCellContentView::HideContents() {
    Animator().StopEffect();
    Animator().FadeLabelTo("SynthesisName", 0);
    SetActiveAt("GrowthName", false);
    SetActiveAt("LevelupText", false);
    SetActiveAt("SynthesisDestinations", false);
    SetActiveAt("ActionButtons", false);
    SetActiveAt(CELL_LOCK, false);
}

std::optional<CurrencyType> PlantCellContentView::ProducedCurrency() const {
    const std::vector<CurrencyType> types = m_PlantModel->CurrentCurrencyRate().enabledCurrencyTypes();
    // With several enabled currencies the first one stands for all, both on the bubble and in the
    // check for a redraw.
    return types.empty() ? std::nullopt : std::optional(types.front());
}

void PlantCellContentView::ShowBubble(bool isFull) {
    const CurrencyType type = ProducedCurrency().value_or(CurrencyType::Energy);
    // Remembered so that SetCellStyle can tell a change of currency within the same style. Energy
    // stands in when the plant produces nothing.
    m_bubbleCurrencyType = type;
    SetSpriteAt(CELL_BUBBLE, DisplayAssets::GetCurrencyCollectBgSprite(isFull));
    Child(CELL_BUBBLE)
        .Child<Image>("icon")
        .SetSprite(DisplayAssets::GetCurrencyCollectIconSprite(type, m_PlantModel->isVariationPlant));
}

void PlantCellContentView::UpdateActionButtonsContents() {
    const EnumPlantState state = m_PlantModel->State;
    const bool isWaiting = state == EnumPlantState::Synthesising ||
                           (state == EnumPlantState::Normal && m_PlantModel->IsGrowable());
    // Video and rubies take turns: a waiting plant has exactly one of them. So a growing plant
    // shows info and one boost, a merging one the boost alone, a full-grown one info alone and a
    // locked one the key.
    const bool offersVideo = isWaiting && PlantBoosts::IsVideoOffered(*m_PlantModel);
    SetActiveAt(CELL_INFO_BUTTON, state == EnumPlantState::Normal);
    SetActiveAt(CELL_UNLOCK_BUTTON, state == EnumPlantState::Locked);
    SetActiveAt(CELL_VIDEO_BUTTON, offersVideo);
    SetActiveAt(CELL_RUBY_BUTTON, isWaiting && !offersVideo);
}

void PlantCellContentView::PlayActionButtonsShowAnimation() {
    // The key alone stands on the dome, within its own cell, where it leaves the plant above in sight.
    constexpr float KEY_LOWERING = 199;
    const bool isLocked = m_PlantModel->State == EnumPlantState::Locked;
    // The set of active buttons comes first, because their number picks the fan. The labels are
    // filled next so that no old countdown appears, and the fold at once gives the animation its
    // start in the middle.
    UpdateActionButtonsContents();
    UpdateLabels();
    DismissActionButtonsImmediately();
    SetActiveAt("ActionButtons", true);
    // A single button opens at 157 + 80 = 237 above the fan's node; for a locked plant the node
    // itself sinks by 199, which leaves the key 38 above the fan's usual place.
    ActionFan().GetNode().SetAnchoredPosition(m_actionFanPosition - Vec2(0, isLocked ? KEY_LOWERING : 0));
    ActionFan().UpdateChildrenLayout(true, true, m_PositionSideType);
}

void PlantCellContentView::PlayActionButtonsDismissAnimation() {
    // The node stays active while its buttons shrink to nothing, as hiding it now would cut the
    // animation off.
    ActionFan().UpdateChildrenLayout(true, false, m_PositionSideType);
}

void PlantCellContentView::DismissActionButtonsImmediately() {
    // Folds the buttons without touching m_CellStyle. After a button's action the cell may thus
    // still count as open, and the next tap closes it.
    ActionFan().UpdateChildrenLayout(false, false, m_PositionSideType);
}

void PlantCellContentView::UpdateDestinationIconWithSynthesisConfig(
    const std::optional<SynthesisConfig>& config) {
    auto& fan = Child<PlantCellContentCurveLayoutGroup>("SynthesisDestinations");
    const std::vector<Node*> icons = fan.GetNode().Children();
    for (size_t index = 0; index < icons.size(); ++index) {
        // Without a config every icon is switched off. Destinations beyond the number of icons are
        // not shown.
        const bool isUsed = config && index < config->destinations.size();
        icons[index]->SetActive(isUsed);
        if (!isUsed) {
            continue;
        }
        const auto& [kindId, probability] = config->destinations[index];
        std::optional<PlantImageViewModel> picture;
        // A kind the player has never had stays a secret: its icon shows the unknown mark, though
        // its chance is still given.
        if (Player().HasPossessedThisPlant(kindId)) {
            const PlantConfig* kind = AppContext::Instance().GetPlantConfigForConfigId(kindId);
            picture = kind->GetPlantImageViewModel(1, EnumPlantEmotionType::Smile);
        }
        auto& icon = icons[index]->Require<DestinationPlantImageView>();
        icon.UpdateContentsWith(picture);
        icon.SetProgress(probability);
    }
    // Laid out after the icons are switched, since the active ones are counted. With no animation
    // the fan stands at its plain points, without the added height.
    fan.UpdateChildrenLayout(false, true, m_PositionSideType);
}

// An open cell is tapped shut first, with its sound.
void PlantCellContentView::PlayGrowthCompleteAnimation() {
    if (HasOpenButtons()) {
        OnClicked();
    }
    // The effect comes after the style, because drawing a changed style may stop a running clip
    // and would end this one as it began.
    UpdateCellStyle();
    Animator().PlayGrowthCompleteAnimation();
}

// The plant must have left the Synthesising state by now. Otherwise it would still be drawn as
// merging, and the picture that phase 3 fades in would stay switched off.
void PlantCellContentView::PlaySynthesisingCompleteAnimation() {
    if (HasOpenButtons()) {
        OnClicked();
    }
    UpdateCellStyle();
    Animator().PlaySynthesisingAnimation_Phase3();
    AudioManager::Instance().PlayAudio(AudioType::SynthesisComplete);
}

void PlantCellContentView::OnUpdate() {
    // The tutorial check below reads the player's model, so there is nothing to update without a
    // player.
    if (m_PlantModel && HasPlayer()) {
        UpdateLabels();
        UpdateTutorialLabels();
    }
}

void PlantCellContentView::UpdateLabels() {
    // Only an opened growing or merging cell has a label and a boost price in sight. Other styles
    // return early and keep the old text, which PlayActionButtonsShowAnimation refreshes before
    // the next opening.
    if (m_CellStyle == PlantCellStyle::SynthesisingTouchUpInside) {
        SetTextAt("SynthesisName/SynthesisNameText",
                  Util::ToCountDownFormatString(m_PlantModel->SynthesisRemainSeconds()));
    } else if (m_CellStyle == PlantCellStyle::NormalTouchUpInside) {
        SetTextAt("GrowthName/GrowthNameText", GrowthText(*m_PlantModel));
    } else {
        return;
    }
    Child<PlantRubyBoostButton>(CELL_RUBY_BUTTON).ShowPrice(PlantBoosts::PriceOf(*m_PlantModel));
}

void PlantCellContentView::UpdateTutorialLabels() {
    const bool isMerging = m_PlantModel->State == EnumPlantState::Synthesising;
    const bool isGrowing = m_PlantModel->State == EnumPlantState::Normal && m_PlantModel->IsGrowable();
    // These labels show without a tap and are separate from the ones that open with the buttons.
    const bool shows = (isMerging || isGrowing) && TutorialWantsCountdowns();
    SetActiveAt("SynthesisName_Tutorial", shows && isMerging);
    SetActiveAt("GrowthName_Tutorial", shows && isGrowing);
    if (shows && isMerging) {
        SetTextAt("SynthesisName_Tutorial/SynthesisNameText",
                  Util::ToCountDownFormatString(m_PlantModel->SynthesisRemainSeconds()));
    } else if (shows) {
        SetTextAt("GrowthName_Tutorial/GrowthNameText", GrowthText(*m_PlantModel));
    }
}

void PlantCellContentView::OnPressed() {
    SetEmotion(EnumPlantEmotionType::Surprise);
    // The calculation runs before the collecting, which looks at the stored amount right after. A
    // plant that fails the test may still hand over what it has stored.
    if (ProductionRules::CanPlantCurrencyGenerator(m_PlantModel)) {
        Player().Handle_CalculateCurrencyPlant_Logic(m_PlantModel);
    }
    CollectWithFlyUp();
}

void PlantCellContentView::Harvest() {
    // Stricter than a press: a plant that cannot generate is left alone entirely, and the face
    // does not change.
    if (!ProductionRules::CanPlantCurrencyGenerator(m_PlantModel)) {
        return;
    }
    Player().Handle_CalculateCurrencyPlant_Logic(m_PlantModel);
    CollectWithFlyUp();
    // Collecting has hidden the bubble while the style still says there is one. The tap moves the
    // cell to its new resting style, or draws the bubble again if one is still due.
    if (IsBubbleStyle(m_CellStyle)) {
        OnClicked();
    }
}

void PlantCellContentView::CollectWithFlyUp() {
    if (!m_PlantModel->HasStoredCurrency()) {
        return;
    }
    // A copy, taken before the collecting can change the model, so the animation knows what was
    // there.
    const CurrencyPriceModel stored = m_PlantModel->StoredCurrency;
    OnCollectButtonClicked();
    SetActiveAt(CELL_BUBBLE, false);
    for (const CurrencyType type : stored.enabledCurrencyTypes()) {
        // One flight per collection: with 0 of the first type and 5 of the second, the 5 fly and
        // the loop ends.
        if (stored[type] > 0) {
            GetNode().Root().Require<HomePage>().PlayCollectCurrencyAnimation(GetNode().WorldPosition(),
                                                                              stored[type], type);
            return;
        }
    }
}

void PlantCellContentView::OnCollectButtonClicked() {
    if (m_PlantModel->HasStoredCurrency()) {
        Player().CollectStoredCurrency(m_PlantModel);
    }
}

// The tutorial's plant flies its energy, whatever it grows.
void PlantCellContentView::OnCollectButtonClickedForTutorial() {
    if (!m_PlantModel->HasStoredCurrency()) {
        return;
    }
    SetEmotion(EnumPlantEmotionType::Surprise);
    // The amount is read before CollectStoredCurrency runs, as it may be gone afterwards.
    GetNode().Root().Require<HomePage>().PlayCollectCurrencyAnimation(
        GetNode().WorldPosition(), m_PlantModel->StoredCurrency[CurrencyType::Energy], CurrencyType::Energy);
    Player().CollectStoredCurrency(m_PlantModel);
    OnClicked();
}

void PlantCellContentView::OnInfoButtonClicked() {
    DismissActionButtonsImmediately();
    const Params detail{{"DirectShowDetailView", true}, {"DirectShowPlantConfigId", m_PlantModel->ConfigId}};
    Send(MessageType::OpenUI, {{"tag", ToString(EnumTagType::PlantInfoButton)}, {"uiParams", detail}}, this);
}

void PlantCellContentView::OnUnlockButtonClicked() {
    DismissActionButtonsImmediately();
    AlertController::ShowPlantLockedDailog(m_PlantModel);
    // Returns the cell to its resting style right after the call, so the slot is lowered along
    // with the folded key.
    UpdateCellStyle();
}

void PlantCellContentView::OnRubyBoostButtonClicked() {
    DismissActionButtonsImmediately();
    // Reads the plant's state, so it comes before the boost acts on the plant.
    RefillGrowthButtons();
    PlantBoosts::BoostWithRubies(m_PlantModel);
}

void PlantCellContentView::OnRubyVideoButtonClicked() {
    DismissActionButtonsImmediately();
    RefillGrowthButtons();
    PlantBoosts::BoostWithVideo(m_PlantModel);
}

// A growth boost sets the buttons anew while the plant waits for the alert or the video.
void PlantCellContentView::RefillGrowthButtons() {
    // A merging or full-grown plant keeps its buttons as they were.
    if (m_PlantModel->State != EnumPlantState::Synthesising && m_PlantModel->IsGrowable()) {
        UpdateActionButtonsContents();
    }
}

} // namespace Tavrelo::Game

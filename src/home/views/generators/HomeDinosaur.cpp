/*
 * Runs the collect-all button: how it looks, and what a tap sets off. Messages and the free-try
 * timer lead to a refresh that reads the player's state anew and puts on the fitting character. A
 * tap pays out the dinosaur's own store and may then start two routines side by side, Absorb for
 * the clip and Loop_CollectAllCurrency for the harvest. Both go by Player().CurrencyGenerated: it
 * ends the eating, and it decides whether the sweep collects at once or sets
 * NeedRecollectAllCurrency.
 */
#include "home/views/generators/HomeDinosaur.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/MessageCenter.h"
#include "framework/TimerManager.h"
#include "framework/UIManager.h"
#include "framework/Util.h"
#include "home/rules/KindMilestones.h"
#include "home/views/HomeGrid.h"
#include "home/views/HomePage.h"
#include "home/views/cell/PlantCellContentView.h"
#include "home/views/cell/PlantCellSlotView.h"
#include "home/views/generators/HomeAllCollectTipAlertView.h"
#include "state/rules/Player.h"
#include "store/rules/DinosaurLoan.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeDinosaur);

namespace {

// Registered on enabling or at the start; the free try's messages register it at a second's pace.
constexpr double FREE_TRY_MILLISECONDS_ON_START = 800;
constexpr double FREE_TRY_MILLISECONDS_ON_MESSAGE = 1000;

// The button's look and the tap handler both go by this test, so a dinosaur that is shown asleep
// also answers a tap as one.
bool IsDinosaurAwake() {
    return DinosaurLoan::HasOwnDinosaur() || Player().IsRunning_CollectAllButtonFreeTryTimer();
}

// Only the basic dinosaur brings the power to sweep.
bool CanDinosaurSweep() {
    return SkinsController::Instance().IsSkinActivity(SkinsRef::Zeveradu_01);
}

} // namespace

HomeAllCollectTipAlertView& HomeDinosaur::Tip() const {
    return Child<HomeAllCollectTipAlertView>("root/AllCollectTipAlert");
}

void HomeDinosaur::OnEnable() {
    using enum MessageType;
    for (const MessageType type :
         {Model_SkinsCurrencyGenerator_SkinsCurrencyStoredStateChanged, View_OnZavirovaVtateChange,
          Events_EventUpdateCollectionButton, Events_EventFinished}) {
        Subscribe(type, this, &HomeDinosaur::UpdateCollectAllButton);
    }
    Subscribe(CollectAllButtonFreeTry_Start, this, &HomeDinosaur::OnCollectAllButtonFreeTryTimerStart);
    Subscribe(CollectAllButtonFreeTry_Resume, this, &HomeDinosaur::OnCollectAllButtonFreeTryTimerResume);
    Subscribe(CollectAllButtonFreeTry_End, this, &HomeDinosaur::OnCollectAllButtonFreeTryTimerEnd);
    Subscribe(Model_CurrencyGenerator_PlantsStoredStateChanged, this,
              &HomeDinosaur::OnCurrencyGeneratorStoredStageChanged);
    Subscribe(RecollectAllCurrency, this, &HomeDinosaur::OnRecollectAllCurrency);
    WhenClicked(ButtonPath(), &HomeDinosaur::OnCollectAllButtonClicked);
    WhenClicked(ButtonPath() + "/shopButton", &HomeDinosaur::OnAllCollectShopButtonClicked);
    // A free try that is already running gets its listener here, without waiting for a start or
    // resume message.
    AddTimerListeners();
}

void HomeDinosaur::OnDisable() {
    // The node can be disabled when there is no player any more; the timer manager is then left
    // alone.
    if (HasPlayer()) {
        AppContext::Instance().GetTimerManager().RemoveListener(
            {this, &HomeDinosaur::OnCollectAllButtonFreeTryTimerEvent});
    }
    HomeGenerator::OnDisable();
}

void HomeDinosaur::AddTimerListeners() {
    AddFreeTryListener(FREE_TRY_MILLISECONDS_ON_START);
}

// Only while the free try runs. A listener that is there already keeps its trigger.
void HomeDinosaur::AddFreeTryListener(double triggerMilliseconds) {
    if (Player().IsRunning_CollectAllButtonFreeTryTimer()) {
        AppContext::Instance().GetTimerManager().AddListener(
            {this, &HomeDinosaur::OnCollectAllButtonFreeTryTimerEvent}, triggerMilliseconds);
    }
}

// Brings the whole button in line with the player's state. An owned dinosaur shows its stored
// amount and bubble, one on free try shows the countdown in the same text, and a sleeping one
// shows neither. A hidden button is left as it is, since the next refresh that shows it sets
// everything again.
void HomeDinosaur::UpdateCollectAllButton() {
    Node& button = GeneratorButton();
    button.SetActive(Player().CheckUnlockCollectAllCurrencyButton());
    if (!button.ActiveSelf()) {
        return;
    }
    KindMilestones::UpdateFestivalTimer();
    const bool isAwake = IsDinosaurAwake();
    button.Child("base/buy").SetActive(false);
    if (DinosaurLoan::HasOwnDinosaur()) {
        // True only when the list holds the basic dinosaur and nothing else. With a second skin
        // beside it, or another skin alone, the amount is shown.
        const bool storesNothing =
            Player().GetUserModel().ActivityZavirovaVkins() == std::vector{SkinsRef::Zeveradu_01};
        button.Child("base").SetActive(!storesNothing);
        button.Child<Text>("base/timerText").SetText(StoredOverCap());
        ShowBubble(button.Child("bubble"));
    } else {
        button.Child("base").SetActive(isAwake);
        button.Child("bubble").SetActive(false);
        if (isAwake) {
            // Writes the time left at once, as the timer's next call may be most of a second away.
            OnCollectAllButtonFreeTryTimerEvent();
        } else {
            button.Child<Text>("base/buy/priceText").SetText("");
        }
    }
    ShowSkin(isAwake);
}

// The sleeping look has one asset, whatever skin is worn. Falling asleep or waking therefore
// changes the asset's name, and that is enough for ShowCharacter to return true, even when the
// skin flag is clear.
void HomeDinosaur::ShowSkin(bool isAwake) {
    const SkinsRef worn = Player().GetUserModel().EquipedZavirovaVkin;
    const std::string asset = isAwake ? SkinsController::GetAnimatonAsset(SkinsType::Zeveradu, worn)
                                      : "zavirovav_sleep_SkeletonData";
    if (ShowCharacter(asset, SkinsController::Instance().ZavirovaVkinChanged)) {
        // An absorb routine left running would go on playing its clips on the character that has
        // just been put on.
        m_absorbing.Stop();
        StartRoutine(SetCollectAllAnimation(isAwake ? "normal_01" : "sleep_01"));
    }
}

void HomeDinosaur::OnCollectAllButtonFreeTryTimerStart() {
    AddFreeTryListener(FREE_TRY_MILLISECONDS_ON_MESSAGE);
    UpdateCollectAllButton();
}

void HomeDinosaur::OnCollectAllButtonFreeTryTimerResume() {
    AddFreeTryListener(FREE_TRY_MILLISECONDS_ON_MESSAGE);
    UpdateCollectAllButton();
}

void HomeDinosaur::OnCollectAllButtonFreeTryTimerEnd() {
    // The listener goes before the refresh, so no later tick writes a countdown over what the
    // refresh shows.
    AppContext::Instance().GetTimerManager().RemoveListener(
        {this, &HomeDinosaur::OnCollectAllButtonFreeTryTimerEvent});
    UpdateCollectAllButton();
}

// A dinosaur of the player's own shows what it stores in the same place.
void HomeDinosaur::OnCollectAllButtonFreeTryTimerEvent() {
    if (DinosaurLoan::HasOwnDinosaur()) {
        return;
    }
    const double left = Player().GetUserModel().collectAllCurrencyButton_FreeTry_RemainSeconds;
    GeneratorButton().Child<Text>("base/timerText").SetText(Util::ToCountDownFormatString(left));
}

// An awake dinosaur gets excited when a plant fills up; an asleep one keeps sleeping.
void HomeDinosaur::OnCurrencyGeneratorStoredStageChanged(const Message& message) {
    const auto plant = message.Get<PlantPtr>("StateChangedPlant");
    // The grid is told in any case, also when the button is hidden or the dinosaur asleep.
    Page().Grid().UpdatePlantCurrencyGeneratorState(plant);
    const bool isShown = GeneratorButton().ActiveSelf();
    ClipPlayer& character = Character();
    const UserModel& model = Player().GetUserModel();
    if (model.is_collectAllCurrencyButtonHasProssessed || Player().IsRunning_CollectAllButtonFreeTryTimer()) {
        // The check for "normal_02" keeps a second plant that fills up during the excited clip
        // from starting it over. The queued "normal_01" brings the dinosaur back to rest
        // afterwards.
        if (plant->IsFullyStoredCurrency() && isShown && character.CurrentClip() != "normal_02") {
            character.Play("normal_02", false);
            character.Queue("normal_01", true);
        }
    } else if (model.EquipedZavirovaVkin == SkinsRef::Zeveradu_01 && isShown &&
               character.GetNode().ActiveInScene() && character.CurrentClip() != "sleep_01") {
        m_absorbing.Stop();
        StartRoutine(SetCollectAllAnimation("sleep_01"));
    }
}

void HomeDinosaur::OnCollectAllButtonClicked() {
    // Taps are dropped while the dinosaur eats, so a tap can't start a second sweep on top of the
    // clip.
    if (Character().CurrentClip() == "absorb" && Character().IsPlaying()) {
        return;
    }
    if (!IsDinosaurAwake()) {
        Tip().ShowTipAlert(GeneratorButton().Child("shopButton"));
        return;
    }
    // An empty store brings up the tip but doesn't end the tap: the basic dinosaur still sweeps
    // the garden, so one tap can do both.
    if (!PayOut()) {
        Tip().ShowTipAlert(GeneratorButton().Child("shopButton"));
    }
    if (CanDinosaurSweep()) {
        // While CurrencyGenerated is false, the eating is looped until it turns true. When it is
        // true already, one pass of the clip is enough.
        Handle_CollectAllCurrency(!Player().CurrencyGenerated);
    }
}

void HomeDinosaur::Handle_CollectAllCurrency(bool loop) {
    // Only the clip's handle is kept. Stopping m_absorbing ends the eating, while the harvest runs
    // on to the last slot.
    m_absorbing = StartRoutine(Absorb(loop));
    StartRoutine(Loop_CollectAllCurrency());
}

void HomeDinosaur::OnRecollectAllCurrency() {
    Player().CollectAllStoredCurrency();
}

void HomeDinosaur::OnAllCollectShopButtonClicked() {
    constexpr int DINOSAUR_TAB = 1;
    Tip().HideTipAlert();
    UIManager::Instance().OpenUI(UIType::SkinStoreCanvas, {{"tagIndex", DINOSAUR_TAB}});
}

// Looped, it goes on eating until the plants' first pass has booked the player's absence. Another clip
// ends it.
Routine HomeDinosaur::Absorb(bool loop) {
    do {
        co_await Character().Play("absorb", false);
        // Another clip has taken over during the wait, for instance the excited one, so the
        // routine leaves without touching the character.
        if (Character().CurrentClip() != "absorb") {
            co_return;
        }
        // Asked after each pass. If it turns true during the second pass of a loop, the sound has
        // played once, after the first pass, and the dinosaur goes back to rest.
        if (Player().CurrencyGenerated) {
            Character().Play("normal_01", true);
            co_return;
        }
        AudioManager::Instance().PlayAudio(AudioType::Zavirovav);
    } while (loop);
}

// A moment after a new character is put on, so that it starts from its own first pose.
Routine HomeDinosaur::SetCollectAllAnimation(std::string clip) {
    co_await Seconds(0.1f);
    // The character is looked up after the wait and may be another one by then; a clip that it
    // lacks is skipped.
    if (Character().HasClip(clip)) {
        Character().Play(clip, true);
    }
}

Routine HomeDinosaur::Loop_CollectAllCurrency() {
    for (const PlantCellSlotView* slot : Page().Grid().Slots()) {
        if (PlantCellContentView* cell = slot->Cell()) {
            cell->Harvest();
        }
        // Spreads the harvest over time. An empty slot waits too, so 30 slots take about 60
        // frames, however many of them hold a plant.
        co_await Frames(2);
    }
    // Read after the last slot, so a flag that turned true during the sweep still counts.
    if (Player().CurrencyGenerated) {
        Player().CollectAllStoredCurrency();
    } else {
        Player().NeedRecollectAllCurrency = true;
    }
    AudioManager::Instance().PlayAudio(AudioType::Zavirovav);
}

} // namespace Tavrelo::Game

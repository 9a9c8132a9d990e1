/*
 * Plays the opening of a seed bag, then shows its currencies and chips until the page is closed.
 * The bag rises and punches first, after which title and contents unfold side by side in routines
 * of their own. Each part ends in a Show method that sets its final state, and a press that skips
 * the animation calls the same methods, so both ways lead to the same page. The four routine
 * handles tell OnButtonClicked how far the opening has come.
 */
#include "worlds/views/SeedsPackPage.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "framework/AudioManager.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "ui/widgets/Sparkles.h"
#include "worlds/rules/SeedBagModel.h"
#include "worlds/views/SeedsItemContentView.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SeedsPackPage);

namespace {

constexpr float BAG_RESTING_Y = -900;
constexpr float BAG_RISE_SECONDS = 0.3f;
constexpr float BAG_PUNCH_SECONDS = 0.4f;
constexpr float BAG_TITLE_SECONDS = 0.2f;
constexpr float BAG_CONTENTS_SECONDS = 0.15f;
// A hasty tap still leaves time to see the contents.
constexpr float BAG_HASTY_SECONDS = 1.5f;
constexpr float BAG_HOLD_SECONDS = 0.7f;
constexpr float BAG_TUTORIAL_SECONDS = 3;

constexpr std::pair<CurrencyType, const char*> BAG_COLUMNS[] = {
    {CurrencyType::Energy, "colume1"}, {CurrencyType::Ruby, "colume2"}, {CurrencyType::Purplegem, "colume3"}};

} // namespace

void SeedsPackPage::OpenPackageAlert(std::shared_ptr<SeedBagModel> seedBag, const std::string& worldId) {
    UIManager::Instance().OpenUI(UIType::SeedsPackageCanvas,
                                 {{"SeedBagModel", std::move(seedBag)}, {"WorldID", worldId}});
}

BasePage::Navigations SeedsPackPage::GetNavigations() {
    // One press to skip the opening, and one to close.
    return Navigations(2, [this] { OnButtonClicked(); });
}

void SeedsPackPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    m_bag = params.Get<std::shared_ptr<SeedBagModel>>("SeedBagModel");
    m_worldID = params.Get<std::string>("WorldID");
}

// A missing bag is logged but does not stop the opening, so the page can still be closed; it then
// shows no contents.
void SeedsPackPage::OnFirstFrame() {
    m_startTime = FrameLoop::Time();
    AudioManager::Instance().PlayAudio(AudioType::OpenBox);
    if (m_bag) {
        SetSpriteAt("root/footer",
                    Sprite::Load(fmt::format("ui_seedbagicon_sheets/bg_seed_0{}", m_bag->level)));
    } else {
        Log::Error("No bag model.");
    }
    m_displayPackage = StartRoutine(DisplaySeedsPackage());
}

// Title and contents start only at the end, after about 0.7 seconds. While this routine runs,
// neither of theirs does, and OnButtonClicked relies on that.
Routine SeedsPackPage::DisplaySeedsPackage() {
    Node& bag = Child("root/footer");
    co_await AnchorMoveYTo(bag, BAG_RESTING_Y, BAG_RISE_SECONDS, true);
    co_await PunchScale(bag, {0, 1}, BAG_PUNCH_SECONDS);
    Sparkles{.count = 16, .reach = 520, .size = 90}.Scatter(RootTransform(), bag.WorldPosition());
    m_displayTitle = StartRoutine(DisplayTitle());
    m_displayContants = StartRoutine(DisplayContants());
}

Routine SeedsPackPage::DisplayTitle() {
    co_await ScaleXTo(Child("root/header"), 1, BAG_TITLE_SECONDS);
    ShowTitle();
}

Routine SeedsPackPage::DisplayContants() {
    co_await ScaleYTo(Child("root/contants"), 1, BAG_CONTENTS_SECONDS);
    ShowContants();
}

// Also called when the routine was cut short, so a tween still at work on the header has to go
// before the final scale is set, or it would overwrite it.
void SeedsPackPage::ShowTitle() {
    Tween::KillAllOf(&Child("root/header"));
    Child("root/header").SetLocalScale(1);
    SetActiveAt("root/header/Text", true);
}

// Has to run once per page, because UpdateContents moves the edge of the card area relative to
// where it is. OnButtonClicked keeps to this by calling it only when the routine that would have
// done so was stopped first.
void SeedsPackPage::ShowContants() {
    Tween::KillAllOf(&Child("root/contants"));
    Child("root/contants").SetLocalScale(1);
    SetActiveAt("root/rays", true);
    SetActiveAt("root/hint", true);
    WhenClicked("", &SeedsPackPage::OnButtonClicked);
    if (m_bag && !m_worldID.empty()) {
        UpdateContents();
    }
}

void SeedsPackPage::UpdateContents() {
    CurrencyPriceModel totals;
    std::vector<SeedSubBagModel> chips;
    for (const SeedSubBagModel& part : m_bag->subBags) {
        if (part.type == SeedSubBagType::Currency) {
            // Parts of the same currency add up: two Ruby parts of 5 and 10 show as +15.
            totals.Set(part.currencyType, totals[part.currencyType] + part.currencyQuantity);
        } else if (part.type == SeedSubBagType::PlantPatch) {
            chips.push_back(part);
        }
    }
    Node& bar = Child("root/contants/seedsItemContentView/currencyBar");
    bar.SetActive(
        std::ranges::any_of(BAG_COLUMNS, [&](const auto& column) { return totals[column.first] > 0; }));
    // Without a currency to show, the cards take over the bar's room. This has to come before the
    // cards are dealt, since their scale is worked out from the size of the cells node.
    if (!bar.ActiveSelf()) {
        Node& cards = Child("root/contants/seedsItemContentView/cells");
        cards.SetOffsetMin(cards.OffsetMin() - Vec2(0, bar.Height()));
    }
    Child<SeedsItemContentView>("root/contants/seedsItemContentView")
        .UpdateContents(std::move(chips), m_worldID);
    for (const auto& [currency, name] : BAG_COLUMNS) {
        const std::string column = fmt::format("root/contants/seedsItemContentView/currencyBar/{}", name);
        SetActiveAt(column, totals[currency] > 0);
        SetTextAt(column, totals[currency] > 0 ? fmt::format("+{}", totals[currency]) : "");
    }
    // During the tutorial the page closes by itself. Taps do nothing in that time, as
    // OnButtonClicked starts no second closing while this one runs.
    if (UIManager::Instance().HasOpenUI(UIType::TutorialCanvas)) {
        m_processClose = StartRoutine(ProcessClose(BAG_TUTORIAL_SECONDS));
    }
}

void SeedsPackPage::OnButtonClicked() {
    // Stopped this early, the title and contents routines have not been started, so both parts are
    // shown directly and the bag is put where its rise would have ended.
    if (m_displayPackage.IsRunning()) {
        m_displayPackage.Stop();
        Tween::KillAllOf(&Child("root/footer"));
        Child("root/footer").SetLocalScale(1);
        Child("root/footer").SetAnchoredPosition({0, BAG_RESTING_Y});
        ShowTitle();
        ShowContants();
    } else if (m_displayTitle.IsRunning() || m_displayContants.IsRunning()) {
        // The two unfold at different speeds, 0.2 and 0.15 seconds, so one may be done while the
        // other still runs. Only the unfinished one is completed.
        if (m_displayTitle.IsRunning()) {
            m_displayTitle.Stop();
            ShowTitle();
        }
        if (m_displayContants.IsRunning()) {
            m_displayContants.Stop();
            ShowContants();
        }
    } else if (!m_processClose.IsRunning()) {
        m_processClose = StartRoutine(ProcessClose(0));
    }
}

Routine SeedsPackPage::ProcessClose(float delay) {
    co_await Seconds(delay);
    // Measured from the first frame and after the delay. A tap at 1.0 seconds closes at about 1.7,
    // and one at 1.6 closes without a hold.
    if (FrameLoop::Time() - m_startTime < BAG_HASTY_SECONDS) {
        co_await Seconds(BAG_HOLD_SECONDS);
    }
    // Taken before ClosePage, so that the steps after it need nothing from the page's own members.
    const std::shared_ptr<SeedBagModel> bag = m_bag;
    const bool hasWorld = !m_worldID.empty();
    ClosePage();
    // The tutorial goes on from here only if the collection popup did not open. The alert for
    // upgraded plants below is opened in either case.
    if (!Player().CheckAndOpenSuperplantsCollectionPopup(false)) {
        Send(MessageType::View_Tutorial_OnContinuation, {{"Tag", "Seedpack"}});
    }
    if (bag && hasWorld && bag->upgradePlantModels && !bag->upgradePlantModels->empty()) {
        UserContext::RunOpenAlertPage(*bag->upgradePlantModels);
    }
}

} // namespace Tavrelo::Game

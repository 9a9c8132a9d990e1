/*
 * Presents a grant in a short animated opening and closes on a tap. SetUIParams rebuilds the model
 * from the parameters and sizes the page, OnFirstFrame starts the opening, and the amounts are
 * filled in only when the contents have unfolded. Taps and the back route both end in
 * OnButtonClicked, which reads m_opening and m_processClose to decide what a tap means. After
 * closing, OnProcessClose passes control on to the popups or the tutorial that follow a grant.
 */
#include "ui/alerts/GetRewardsPage.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "framework/AudioManager.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"
#include "ui/alerts/AlertParts.h"
#include "worlds/views/SeedsItemContentView.h"

namespace Tavrelo::Game {
namespace {

constexpr const char* SEEDS_PATH = "root/contants/seedsItemContentView";
constexpr float HEIGHT_WITH_BAG = 1714;
constexpr float HEIGHT_WITHOUT_BAG = 500;
constexpr float HEADER_Y_WITH_BAG = 960;
constexpr float HEADER_Y_WITHOUT_BAG = 353;
constexpr float FOOTER_Y = -900;
// A closing tap within this time of the first frame is not refused but delayed by
// EARLY_CLOSE_DELAY. A tap at 1.0 s closes the page at about 1.7 s, while one at 1.6 s closes it
// without the delay.
constexpr float FIRST_LOOK_SECONDS = 1.5f;
constexpr float EARLY_CLOSE_DELAY = 0.7f;

} // namespace

LUMFERN_COMPONENT(GetRewardsPage);

void GetRewardsPage::OpenPackageAlert(const GetRewardsModel& model, const std::string& title) {
    Params params{{"Rewards", model.rewards},
                  {"SeedBagModel", model.bag},
                  {"WorldID", model.worldID},
                  {"Versatile", model.versatiles}};
    // An empty title is left out rather than passed on, since the default text key in SetUIParams
    // applies only when "Title" is absent.
    if (!title.empty()) {
        params.Add("Title", title);
    }
    UIManager::Instance().OpenUI(UIType::GetRewardsCanvas, std::move(params));
}

BasePage::Navigations GetRewardsPage::GetNavigations() {
    return {[this] { OnButtonClicked(); }};
}

void GetRewardsPage::SetUIParams(const Params& params) {
    BasePage::SetUIParams(params);
    // Whatever the parameters lack reads as an empty value, so a missing bag becomes a null
    // pointer, which the rest of the page takes to mean a grant without a bag.
    m_model = {AlertParts::Read<std::shared_ptr<SeedBagModel>>(params, "SeedBagModel"),
               AlertParts::Read<std::string>(params, "WorldID"),
               AlertParts::Read<CurrencyPriceModel>(params, "Rewards"),
               AlertParts::Read<VersatileProperties>(params, "Versatile")};
    SetTextAt("root/header/Text", Tr(params.Get<std::string>("Title", "alert.getReward.title")));
    const bool hasBag = m_model.bag != nullptr;
    Child("root/contants").SetHeight(hasBag ? HEIGHT_WITH_BAG : HEIGHT_WITHOUT_BAG);
    Child("root/header").SetAnchoredPosition({0, hasBag ? HEADER_Y_WITH_BAG : HEADER_Y_WITHOUT_BAG});
    Child(SEEDS_PATH).Child("splitLine").SetActive(hasBag);
}

void GetRewardsPage::OnEnable() {
    BasePage::OnEnable();
    WhenClicked("root", &GetRewardsPage::OnButtonClicked);
    AudioManager::Instance().PlayAudio(AudioType::OpenBox);
}

// Undoes the listener that OnEnable adds, so that the two stay paired when the page is enabled
// again. The background is looked up by pointer because it may be gone by now.
void GetRewardsPage::OnDisable() {
    BasePage::OnDisable();
    if (Button* background = FindChild<Button>("root")) {
        background->onClick.Clear();
    }
}

void GetRewardsPage::OnFirstFrame() {
    BasePage::OnFirstFrame();
    // The callback is empty on purpose: only the handle matters, and OnProcessClose asks whether
    // it is still running.
    m_firstLook = CallAfter(FIRST_LOOK_SECONDS, [] {});
    DisplaySeedsPackage();
}

void GetRewardsPage::DisplaySeedsPackage() {
    Node& footer = Child("root/footer");
    // Appended parts run one after the other and the joined one starts together with the title, so
    // the whole takes 0.3 + 0.4 + 0.2 = 0.9 s and the contents are unfolded at 0.85 s.
    m_opening = Sequence(this)
                    .Append(AnchorMoveYTo(footer, FOOTER_Y, 0.3f, true))
                    .Append(PunchScale(footer, {0, 1}, 0.4f))
                    .Append(DisplayTitle(0.2f))
                    .Join(DisplayContants(0.15f));
}

// Each part completes on its own, so the contents are filled while the title still unfolds.
Tween GetRewardsPage::DisplayTitle(float seconds) {
    return ScaleXTo(Child("root/header"), 1, seconds).OnComplete([this] {
        SetActiveAt("root/header/Text", true);
    });
}

Tween GetRewardsPage::DisplayContants(float seconds) {
    return ScaleYTo(Child("root/contants"), 1, seconds).OnComplete([this] { UpdateContents(); });
}

// The first tap during the opening only brings it to its end. A later one starts the closing
// routine, and further taps are ignored while that routine waits, so the page is not closed twice.
void GetRewardsPage::OnButtonClicked() {
    if (m_opening.IsActive()) {
        m_opening.Complete();
    } else if (!m_processClose.IsRunning()) {
        m_processClose = StartRoutine(OnProcessClose());
    }
}

void GetRewardsPage::UpdateContents() {
    // Works on a copy, so m_model keeps the plain rewards and a second run would not add the bag's
    // currencies again. With 10 energy in the rewards and a bag part of 5 energy, the bar shows
    // +15.
    CurrencyPriceModel amounts = m_model.rewards;
    std::vector<SeedSubBagModel> patches;
    if (m_model.bag) {
        for (const SeedSubBagModel& part : m_model.bag->subBags) {
            if (part.type == SeedSubBagType::Currency) {
                amounts.Add(part.currencyType, part.currencyQuantity);
            } else if (part.type == SeedSubBagType::PlantPatch) {
                patches.push_back(part);
            }
        }
    }
    if (!patches.empty()) {
        Child<SeedsItemContentView>(SEEDS_PATH).UpdateContents(std::move(patches), m_model.worldID);
    }
    UpdateCurrency(amounts);
}

void GetRewardsPage::UpdateCurrency(const CurrencyPriceModel& amounts) {
    using Chips = PlantCellSlotBaseStyle;
    RefreshCurrency(amounts[CurrencyType::Energy], "colume1/energy");
    RefreshCurrency(amounts[CurrencyType::Ruby], "colume2/ruby");
    RefreshCurrency(amounts[CurrencyType::Purplegem], "colume3/purplegems");
    RefreshCurrency(amounts[CurrencyType::AdTicket], "colume4/adTicket");
    // Chips do not pass through the summed amounts: their counts come straight from the model.
    RefreshCurrency(m_model.versatiles[Chips::Variation_Common].earned, "colume5/Variation_Common");
    RefreshCurrency(m_model.versatiles[Chips::Variation_Rare].earned, "colume6/Variation_Rare");
    RefreshCurrency(m_model.versatiles[Chips::Variation_Epic].earned, "colume7/Variation_Epic");
    Child(SEEDS_PATH).Child("desc").SetActive(m_model.bag != nullptr);
}

void GetRewardsPage::RefreshCurrency(CustomDouble amount, std::string_view column) {
    const std::string path = fmt::format("{}/currencyBar/{}", SEEDS_PATH, column);
    // The path names the entry inside a column, so its parent is the column itself: for
    // "colume1/energy" it is colume1 that is hidden. An amount of zero or less hides the column
    // and clears its text.
    Child(path).Parent()->SetActive(amount > 0);
    SetTextAt(path + "/Text", amount > 0 ? fmt::format("+{}", amount) : "");
}

Routine GetRewardsPage::OnProcessClose() {
    co_await Seconds(m_firstLook.IsRunning() ? EARLY_CLOSE_DELAY : 0);
    ClosePage();
    // The tutorial is told to go on only when the check opened no popup.
    if (!Player().CheckAndOpenSuperplantsCollectionPopup(false)) {
        Send(MessageType::View_Tutorial_OnContinuation, {{"Tag", "Seedpack"}});
    }
    // The list of upgraded plants can be unset as well as empty, so both are tested before it is
    // dereferenced.
    if (m_model.bag && m_model.bag->upgradePlantModels && !m_model.bag->upgradePlantModels->empty()) {
        UserContext::RunOpenAlertPage(*m_model.bag->upgradePlantModels);
    }
}

} // namespace Tavrelo::Game

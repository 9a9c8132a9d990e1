/*
 * Draws the row of one step source and, while a change of source is pending, counts down to it.
 * UpdateContents first puts the row into its plain form, then only a selected row gets its state,
 * icon and tip. HeightFor works out the row's height from the same facts before the row is drawn,
 * so the two must agree on which rows are expanded. The selection and the pending change are read
 * from the player's energy model, while the authorisation state comes with the row's own model. A
 * tap is sent on as a message.
 */
#include "energy/views/EnergySyncOptionCell.h"

#include "energy/rules/EnergyModel.h"
#include "energy/rules/EnergySyncOptionsExtension.h"
#include "energy/rules/PedometerManagerWrapper.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/Util.h"
#include "state/rules/Player.h"
#include "ui/widgets/LocalizedTextFont.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(EnergySyncOptionCell);

namespace {

bool IsSelectedSource(const EnergySync& source) {
    return source.syncOption == Player().GetUserModel().GetEnergyModel().SelectedOption;
}

bool IsSourceChangePending() {
    // This flag stands for a change that is still waiting; the look, the height and the countdown
    // all depend on it.
    return Player().GetUserModel().GetEnergyModel().SyncOptionConverted;
}

bool IsUnsupported(EnergySyncOptions option) {
    // The watch counts as unsupported everywhere, the phone only where it can't count steps.
    return option == EnergySyncOptions::AppleWatch ||
           (option == EnergySyncOptions::Phone && !PedometerManagerWrapper::IsStepCountingAvailable());
}

// The sources after the phone have names of their own, written in the Latin letters of the English font.
bool HasFixedName(EnergySyncOptions option) {
    // Relies on the order of the enum: an option placed at or after Health is taken to have a
    // fixed name.
    return ToInt(option) >= ToInt(EnergySyncOptions::Health);
}

std::string MemberName(EnergySyncOptions option) {
    return std::string(ToString(option));
}

} // namespace

float EnergySyncOptionCell::HeightFor(const EnergySyncOptionCellViewModel& model) {
    const EnergySyncOptions option = model.sync.syncOption;
    // Comes before the test for selection, so an unsupported source gets 450 whether or not it is
    // selected.
    if (IsUnsupported(option)) {
        return 450;
    }
    if (!IsSelectedSource(model.sync)) {
        return 300;
    }
    // The same three conditions choose UpdateContentsPhone below. A selected, authorised phone
    // gets 500, and the same phone with a change pending gets 450.
    const bool isPhoneAtWork = option == EnergySyncOptions::Phone &&
                               model.sync.authState == EnergySyncOptionAuthState::AuthSuccessed &&
                               !IsSourceChangePending();
    return isPhoneAtWork ? 500 : 450;
}

void EnergySyncOptionCell::OnCreate() {
    WhenClicked("", [this] {
        // Reads the member at the time of the tap, so the message carries the model shown last.
        Send(MessageType::View_EnergySyncOptionClicked, {{"ViewModel", m_ViewModel}});
    });
}

void EnergySyncOptionCell::UpdateContents(const EnergySyncOptionCellViewModel& model) {
    // Stopped before anything is redrawn, or the countdown of the previous contents would go on
    // writing into this row.
    m_countdown.Stop();
    m_ViewModel = model;
    const EnergySyncOptions option = model.sync.syncOption;
    const bool isSelected = IsSelectedSource(model.sync);

    // Undoes what UpdateContentsSpecial may have left behind when the cell showed an authorised
    // source.
    Sibling<Button>().SetInteractable(true);
    SetSpriteAt("", Sprite::Load(model.isOddIndex ? "ui_energy_sheets/bar_menu_energy_r"
                                                  : "ui_energy_sheets/bar_menu_energy_l"));
    SetSpriteAt("content/icon", EnergySyncOptionsExtension::GetSyncOptionIconFor(option));
    auto& font = Child<LocalizedTextFont>("content/middle/name");
    font.IsDigitText = HasFixedName(option);
    font.UpdateFont();
    SetTextAt("content/middle/name", EnergySyncOptionsExtension::GetSyncOptionNameFor(option));
    SetNameAlignment(Alignment::Left);
    // Hidden for every row at first; ShowState turns the same three parts on again for a selected
    // one.
    for (const char* part : {"content/middle/tip", "content/checkedIcon", "tips"}) {
        SetActiveAt(part, false);
    }
    SetActiveAt("content/arrow", !isSelected);
    // Only a running countdown shows the time, and TickTime turns it on itself.
    SetActiveAt("content/checkedIcon/time", false);
    if (!isSelected) {
        return;
    }
    const bool isAuthorised = model.sync.authState == EnergySyncOptionAuthState::AuthSuccessed;
    if (option == EnergySyncOptions::Phone && isAuthorised && !IsSourceChangePending()) {
        UpdateContentsPhone();
    } else {
        UpdateContentsSpecial();
    }
}

void EnergySyncOptionCell::SetNameAlignment(Alignment alignment) {
    Child<Text>("content/middle/name").SetAlignment(alignment);
}

void EnergySyncOptionCell::UpdateContentsPhone() {
    StateLook look = LookOfState();
    // The phone shows the tip from its model in place of the general explanation.
    look.explanation = m_ViewModel.bottomTip;
    ShowState(look);
    // Must follow ShowState, which activates the tips even when the text is empty.
    SetActiveAt("tips", !m_ViewModel.bottomTip.empty());
}

void EnergySyncOptionCell::UpdateContentsSpecial() {
    const bool isAuthorised = m_ViewModel.sync.authState == EnergySyncOptionAuthState::AuthSuccessed;
    // An authorised source has nothing left to tap for; one that failed or was never authorised
    // stays tappable, so its choice can be sent again.
    Sibling<Button>().SetInteractable(!isAuthorised);
    ShowState(LookOfState());
    // Both are needed: without authorisation the row shows a failure or a missing sign-in, and no
    // time to wait for.
    if (isAuthorised && IsSourceChangePending()) {
        m_countdown = StartRoutine(TickTime());
    }
}

EnergySyncOptionCell::StateLook EnergySyncOptionCell::LookOfState() const {
    const bool isPhone = m_ViewModel.sync.syncOption == EnergySyncOptions::Phone;
    const EnergySyncOptions option = m_ViewModel.sync.syncOption;
    switch (m_ViewModel.sync.authState) {
    case EnergySyncOptionAuthState::AuthSuccessed:
        // Authorised but not yet in use: the row shows a clock and the word for a source without
        // authorisation until the change is complete.
        if (IsSourceChangePending()) {
            return {"ui_energy_sheets/icon_time", "#8bcbf2", "energy.setting.states.noAuth",
                    Tr("energy.setting.tips.waiting", MemberName(option))};
        }
        return {"ui_common_sheets/icon_check", "#9cdd36", "energy.setting.states.alreadyAuth",
                Tr("energy.setting.tips.connected", MemberName(option))};
    case EnergySyncOptionAuthState::AuthFailed:
        // Only the explanation differs for the phone; the icon, colour and word are shared with
        // the other sources.
        return {"ui_energy_sheets/icon_wrench_energy", "#e17032", "energy.setting.states.canntAuth",
                Tr(isPhone ? "energy.setting.tips.failed.androidphone" : "energy.setting.tips.failed")};
    // Any other state looks like a source not yet authorised, but shares the general failure's
    // explanation.
    default:
        return {"ui_energy_sheets/icon_wrench_energy", "#8bcbf2", "energy.setting.states.noAuth",
                Tr("energy.setting.tips.failed")};
    }
}

void EnergySyncOptionCell::ShowState(const StateLook& look) {
    for (const char* part : {"content/middle/tip", "content/checkedIcon", "tips"}) {
        SetActiveAt(part, true);
    }
    SetNameAlignment(Alignment::BottomLeft);
    SetColorAt("content/checkedIcon/icon/image", Color::White());
    SetSpriteAt("content/checkedIcon/icon/image", Sprite::Load(look.icon));
    SetTextAt("content/middle/tip", fmt::format("<color={}>{}</color>", look.color, Tr(look.wordKey)));
    SetTextAt("tips", look.explanation);
}

// Asking for the time left completes the change when it is due; the list is rebuilt when the sync that the
// change starts reports back.
Routine EnergySyncOptionCell::TickTime() {
    SetActiveAt("content/checkedIcon/time", true);
    // Looked at again after each wait, so the loop ends by itself once the pending change is
    // cleared.
    while (IsSourceChangePending()) {
        const double secondsLeft = Player().CheckDeviceOptionCouldBeChanged().TotalSeconds();
        SetTextAt("content/checkedIcon/time",
                  Util::ToCountDownFormatString(std::floor(std::max(secondsLeft, 0.0))));
        co_await Seconds(1);
    }
}

} // namespace Tavrelo::Game

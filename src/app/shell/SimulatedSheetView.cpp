/*
 * Draws the current simulated sheet by polling. Each late update compares the sheets' revision
 * with the last one drawn, and on a change hides both screens and rebuilds the one that is needed.
 * A tap hands the index of its outcome back to SimulatedSheets.
 */
#include "app/shell/SimulatedSheetView.h"

#include "device/SimulatedSheets.h"
#include "engine/assets/Template.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/ranges.h>

namespace Tavrelo::Game {

LUMFERN_COMPONENT(SimulatedSheetView);

void SimulatedSheetView::Install() {
    if (!Scene::FindComponent<SimulatedSheetView>()) {
        Template::Load("prefab_device/SimulatedSheet").Instantiate().KeepAcrossScenes();
    }
}

void SimulatedSheetView::OnLateUpdate() {
    const Device::SimulatedSheets& sheets = Device::SimulatedSheets::Instance();
    // Stores the new revision and tests the old one in one step, so a sheet is built once per
    // revision. If no sheet is current, both screens stay hidden.
    if (std::exchange(m_shownRevision, sheets.Revision()) != sheets.Revision()) {
        SetActiveAt("sheet", false);
        SetActiveAt("video", false);
        if (sheets.Current()) {
            Show(*sheets.Current());
        }
    }
    // Outside the revision test, so the bar can move while the same sheet stays up.
    if (sheets.Progress() > 0) {
        Child<Image>("video/panel/progress/filler").SetFillAmount(sheets.Progress());
    }
}

void SimulatedSheetView::Show(const Device::SimulatedSheet& sheet) {
    const bool plays = sheet.playSeconds > 0;
    Node& screen = Child(plays ? "video" : "sheet");
    screen.Child<Text>("panel/title").SetText(sheet.heading.empty() ? sheet.title : sheet.heading);
    screen.Child<Text>("panel/lines").SetText(fmt::format("{}", fmt::join(sheet.lines, "\n")));
    // OnLateUpdate writes only progress above zero, so without this a new video would start with
    // the last one's fill.
    Child<Image>("video/panel/progress/filler").SetFillAmount(0);

    Node& buttons = screen.Child("panel/buttons");
    buttons.DestroyChildren();
    // A playing sheet gets no button for outcome 0: with three outcomes it shows 1 and 2. The
    // indexes stay those of sheet.outcomes, which ChooseAt is given.
    for (std::size_t outcome = plays ? 1 : 0; outcome < sheet.outcomes.size(); ++outcome) {
        AddButton(buttons, sheet, outcome);
    }
    screen.SetActive(true);
}

// A tap counts only for the sheet that it was drawn for.
void SimulatedSheetView::AddButton(Node& buttons, const Device::SimulatedSheet& sheet, std::size_t outcome) {
    const char* look = outcome == 0 ? "prefab_device/FirstOutcome" : "prefab_device/Outcome";
    Node& button = Template::Load(look).Instantiate(&buttons);
    const Device::SimulatedSheet::Outcome& shown = sheet.outcomes[outcome];
    button.SetName(shown.label);
    Text::LabelOf(button).SetText(shown.caption.empty() ? shown.label : shown.caption);
    button.Require<Button>().onClick.Add(this, [this, outcome] {
        Device::SimulatedSheets& sheets = Device::SimulatedSheets::Instance();
        if (sheets.Revision() == m_shownRevision) {
            sheets.ChooseAt(outcome);
        }
    });
}

} // namespace Tavrelo::Game

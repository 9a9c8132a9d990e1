/*
 * Queues sheets and turns a choice into a posted answer. Show first tries the answer configured
 * for the sheet's title and queues the sheet only if no outcome has that label. A choice by label
 * or position, backing out and playing to the end all go through ChooseAt, which posts the action
 * before it drops the sheet.
 */
#include "device/SimulatedSheets.h"

#include "device/Services.h"
#include "device/Settings.h"
#include "engine/scene/FrameLoop.h"

namespace Tavrelo::Device {
namespace {

const FrameSystem s_sheetSystem(FramePhase::Animation,
                                [] { SimulatedSheets::Instance().Play(FrameLoop::DeltaSeconds()); });

std::size_t IndexOfOutcome(const SimulatedSheet& sheet, std::string_view label) {
    // Without a match this is outcomes.size(), which PostOutcome refuses.
    return std::ranges::find(sheet.outcomes, label, &SimulatedSheet::Outcome::label) - sheet.outcomes.begin();
}

bool PostOutcome(const SimulatedSheet& sheet, std::size_t index) {
    if (index >= sheet.outcomes.size()) {
        return false;
    }
    // PostAnswer drops an empty action, but the choice still counts and closes the sheet.
    PostAnswer(sheet.outcomes[index].action);
    return true;
}

} // namespace

SimulatedSheets& SimulatedSheets::Instance() {
    return Static<SimulatedSheets>();
}

void SimulatedSheets::Show(SimulatedSheet sheet) {
    if (PostOutcome(sheet, IndexOfOutcome(sheet, Settings::Current().Answer(sheet.title)))) {
        return;
    }
    m_sheets.push_back(std::move(sheet));
    // A sheet queued behind another does not change Current.
    if (m_sheets.size() == 1) {
        ++m_revision;
    }
}

const SimulatedSheet* SimulatedSheets::Current() const {
    return m_sheets.empty() ? nullptr : &m_sheets.front();
}

bool SimulatedSheets::Choose(std::string_view label) {
    return Current() && ChooseAt(IndexOfOutcome(*Current(), label));
}

bool SimulatedSheets::ChooseAt(std::size_t index) {
    if (!Current() || !PostOutcome(*Current(), index)) {
        return false;
    }
    m_sheets.pop_front();
    m_playedSeconds = 0;
    ++m_revision;
    return true;
}

bool SimulatedSheets::Dismiss() {
    // With no outcomes the subtraction wraps to the largest index, which is refused too.
    return Current() && ChooseAt(Current()->outcomes.size() - 1);
}

float SimulatedSheets::Progress() const {
    return Current() && Current()->playSeconds > 0 ? m_playedSeconds / Current()->playSeconds : 0.0f;
}

void SimulatedSheets::Play(float seconds) {
    m_playedSeconds += Current() ? seconds : 0.0f;
    if (Progress() >= 1.0f) {
        ChooseAt(0);
    }
}

} // namespace Tavrelo::Device

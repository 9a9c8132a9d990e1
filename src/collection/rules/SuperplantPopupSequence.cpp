/*
 * Orders a batch of upgrades and shows it page by page. Arrange puts a win ahead of the same
 * plant's further levels, and OpenProgress relies on that order to alternate between celebrations
 * and dialogs, waiting for each page to close.
 */
#include "collection/rules/SuperplantPopupSequence.h"

#include "app/rules/AppContext.h"
#include "collection/views/CollectSuperPlantPopupPage.h"
#include "collection/views/SuperplantUpgradePage.h"
#include "framework/Namespaces.h"
#include "framework/UIManager.h"

namespace Tavrelo::Game {
namespace {

bool IsWon(const SuperplantUpgradeModel& upgrade) {
    return upgrade.variationLevel == 1;
}

Routine WaitForClose(UIType page) {
    // A page asked for by a shared routine is loaded in the next frame, after that routine's turn.
    co_await Frames(2);
    // Before the page is loaded this would already hold, and the next page would open too early.
    co_await Until([page] { return !UIManager::Instance().HasOpenUI(page); });
}

} // namespace

// A batch of A2, B1, B2, C3, A1 becomes B1, B2, A1, A2, C3. A repeated win of the same plant is
// dropped.
SuperplantPopupSequence::Upgrades SuperplantPopupSequence::Arrange(const Upgrades& batch) {
    Upgrades sequence;
    std::set<std::string> wonIds;
    for (const SuperplantUpgradeModel& won : batch) {
        if (IsWon(won) && wonIds.insert(won.plantConfigID).second) {
            sequence.push_back(won);
            std::ranges::copy_if(batch, std::back_inserter(sequence), [&](const auto& upgrade) {
                return !IsWon(upgrade) && upgrade.plantConfigID == won.plantConfigID;
            });
        }
    }
    std::ranges::copy_if(batch, std::back_inserter(sequence),
                         [&](const auto& upgrade) { return !wonIds.contains(upgrade.plantConfigID); });
    return sequence;
}

// The sequence is taken by value because the iterators into it must outlive the waits.
Routine SuperplantPopupSequence::OpenProgress(Upgrades sequence) {
    auto next = sequence.begin();
    while (next != sequence.end()) {
        if (IsWon(*next)) {
            const PlantConfig* kind =
                AppContext::Instance().GetPlantConfigForConfigId(next->plantConfigID, true);
            CollectSuperPlantPopupPage::OpenPopup({kind});
            co_await WaitForClose(UIType::CollectSuperPlantPopupViewCanvas);
            ++next;
        } else {
            // Neighbouring further levels share one dialog, even those of different plants. The
            // run holds at least this entry, so the loop moves on.
            const auto runEnd = std::find_if(next, sequence.end(), IsWon);
            SuperplantUpgradePage::OpenAlert(Upgrades(next, runEnd));
            co_await WaitForClose(UIType::SuperplantUpgradeCanvas);
            next = runEnd;
        }
    }
}

} // namespace Tavrelo::Game

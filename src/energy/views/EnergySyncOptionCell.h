#pragma once

#include "energy/rules/EnergySync.h"
#include "engine/ui/Alignment.h"
#include "framework/Namespaces.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

// One step source. The selected one is taller, and explains its state.
class EnergySyncOptionCell : public CollectionViewCell {
public:
    static float HeightFor(const EnergySyncOptionCellViewModel& model);
    void UpdateContents(const EnergySyncOptionCellViewModel& model);

protected:
    void OnCreate() override;

private:
    struct StateLook {
        const char* icon;
        const char* color;
        const char* wordKey;
        std::string explanation;
    };

    // The looks of the selected source: the phone at work, and every other case.
    void UpdateContentsPhone();
    void UpdateContentsSpecial();
    StateLook LookOfState() const;
    void ShowState(const StateLook& look);
    void SetNameAlignment(Alignment alignment);
    Routine TickTime();

    EnergySyncOptionCellViewModel m_ViewModel;
    RoutineHandle m_countdown;
};

} // namespace Tavrelo::Game

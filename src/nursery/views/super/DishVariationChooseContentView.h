#pragma once

#include "framework/Message.h"
#include "nursery/views/DishWorldTab.h"
#include "state/rules/PlantConfigDatabase.h"

#include <set>

namespace Tavrelo::Game {

// The nursery's tab of super plants, one world at a time.
class DishVariationChooseContentView : public DishWorldTab {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnWorldChanged() override;

private:
    void OnUpdateContents();
    void OnAddButtonClicked(const Message& message);
    void OnShowUnknownButtonClicked(const Message& message);
    void OnHideTips();

    PlantConfigList m_kinds;
    // The worlds seen on this visit, whose "new" marks go when it ends.
    std::set<std::string> m_needClearNewsWorldIds;
};

} // namespace Tavrelo::Game

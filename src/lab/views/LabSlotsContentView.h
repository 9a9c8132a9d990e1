#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Message.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"

namespace Tavrelo::Game {

struct LabSlotModel;

// The lab's first tab: a shelf of research slots, and one with the free flask and those for sale.
class LabSlotsContentView : public BaseBehaviour {
public:
    void ForceReloadData();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    using Slots = std::vector<std::shared_ptr<LabSlotModel>>;

    void AddShelves(const Slots& slots, ListSection look);
    // The list has no size of its own in its first frames.
    Routine ReloadNextFrame();
    void OnSlotButtonClicked(const Message& message);
    void OnSlotIconClicked(const Message& message);
    void OnBuyIngrediantSuccess(const Message& message);

    Slots m_researchSlots;
    Slots m_supplySlots;
    ListSource m_list;
    std::int64_t m_createdFrame = 0;
};

} // namespace Tavrelo::Game

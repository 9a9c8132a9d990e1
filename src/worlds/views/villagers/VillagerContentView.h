/*
 * Declares the villager list, which redraws its cards from the slots of the current world when a
 * message reports a change.
 */
#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/MessageCenter.h"
#include "framework/Namespaces.h"
#include "ui/lists/ListSource.h"
#include "worlds/views/villagers/VillagerInfoViewCell.h"

#include <vector>

namespace Tavrelo::Game {

// The cards of the chosen world's villagers.
class VillagerContentView : public BaseBehaviour {
public:
    void ForceReloadData();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnClickPriceMessage(const Message& message);
    void OnClickGetMessage(const Message& message);
    void OnChangeWorld(const Message& message);

    ListSource m_list;
    std::string m_currentWorldID;
    // Shares its slots with the cards, which send the same pointers back in their messages.
    std::vector<std::shared_ptr<VillagerSlotModel>> m_viewModel;
};

} // namespace Tavrelo::Game

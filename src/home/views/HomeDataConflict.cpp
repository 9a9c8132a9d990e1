/*
 * Carries the choice between two gardens from the sign-in flow to the player and back. One message
 * opens the canvas with both gardens described, the answer goes on to DataConflictRules, and each
 * of four outcomes closes the waiting indicator.
 */
#include "home/views/HomeDataConflict.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/rules/DataConflictRules.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeDataConflict);

void HomeDataConflict::OnEnable() {
    using enum MessageType;
    Subscribe(Model_LoginFlow_AccountConnect_MakeUserChooseDataToBinded, this,
              &HomeDataConflict::OnMakeUserChooseDataToBinded);
    Subscribe(View_LoginFlow_DataConflict_UseCloudData, this, [] { DataConflictRules::OnUseCloudData(); });
    Subscribe(View_LoginFlow_DataConflict_UseLocalData, this, [] { DataConflictRules::OnUseLocalData(); });
    // Failures stand beside successes, because the indicator has to go in either case; an outcome
    // left out of this list would not close it.
    for (const MessageType outcome :
         {View_LoginFlow_DataConflict_UseLocalDataFinished, View_LoginFlow_DataConflict_UseCloudDataFinished,
          Model_LoginFlow_AccountReplaceFailed, Model_LoginFlow_AccountDisconnectFailed}) {
        Subscribe(outcome, this, &HomeDataConflict::OnAccountStateUpdateComplete);
    }
}

void HomeDataConflict::OnMakeUserChooseDataToBinded() {
    UIManager::Instance().OpenUI(UIType::DataConflictCanvas, DataConflictRules::DescribeBothGardens());
}

void HomeDataConflict::OnAccountStateUpdateComplete() {
    UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
}

} // namespace Tavrelo::Game

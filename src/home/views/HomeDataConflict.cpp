#include "home/views/HomeDataConflict.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "home/rules/DataConflictRules.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(HomeDataConflict);

void HomeDataConflict::OnEnable() {
    using enum MessageType;
    Subscribe(Model_LoginFlow_AccountConnect_MakeUserChooseDataToBinded, this, [] {
        UIManager::Instance().OpenUI(UIType::DataConflictCanvas, DataConflictRules::DescribeBothGardens());
    });
    Subscribe(View_LoginFlow_DataConflict_UseCloudData, this, [] { DataConflictRules::UseCloudData(); });
    Subscribe(View_LoginFlow_DataConflict_UseLocalData, this, [] { DataConflictRules::UseLocalData(); });
    for (const MessageType outcome :
         {View_LoginFlow_DataConflict_UseLocalDataFinished, View_LoginFlow_DataConflict_UseCloudDataFinished,
          Model_LoginFlow_AccountReplaceFailed, Model_LoginFlow_AccountDisconnectFailed}) {
        Subscribe(outcome, this, [] { UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas); });
    }
}

} // namespace Tavrelo::Game

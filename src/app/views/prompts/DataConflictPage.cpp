#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/BasePage.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/views/HomeSoil.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {
// Lets the player choose between this phone's garden and the one that an account already belongs to.
// The home page carries the choice out.
class DataConflictPage : public BasePage {
public:
    UIType GetUIType() const override { return UIType::DataConflictCanvas; }
    Navigations GetNavigations() override {
        return {[this] { Choose(MessageType::View_LoginFlow_DataConflict_UseCloudData); }};
    }

    void SetUIParams(const Params& params) override {
        // Nothing else would end the waiting that began with the attempt to bind.
        UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
        LayHomeSoil(Child<AlphaChannelSplitableImage>("root/AlertView/bg"));
        WhenClicked("root/AlertView/CloseUIButton", [this] { ClosePage(); });
        ShowSide("Cloud", params, MessageType::View_LoginFlow_DataConflict_UseCloudData);
        ShowSide("Local", params, MessageType::View_LoginFlow_DataConflict_UseLocalData);
    }

private:
    void ShowSide(const std::string& side, const Params& params, MessageType choice) {
        const auto value = [&](const char* key) { return params.Get<std::string>(side + key); };
        const std::string card = "root/AlertView/bg/bottom/" + side;
        const std::string name = value("UserName");
        SetTextAt(card + "/info_tab/name", name.empty() ? Tr("setting.account.defualtname") : name);
        SetTextAt(card + "/info_tab/icon/Text", value("UserLevel"));
        // The same words in every language, as the two cards are compared figure by figure.
        SetTextAt(card + "/Text", fmt::format("world:{} plants:{}\n{}", value("UnlockedWorld"),
                                              value("UnlockedPlants"), value("Time")));
        WhenClicked(card + "/Button", [this, choice] { Choose(choice); });
    }

    void Choose(MessageType choice) {
        Send(choice);
        ClosePage();
    }
};

LUMFERN_COMPONENT(DataConflictPage);

} // namespace Tavrelo::Game

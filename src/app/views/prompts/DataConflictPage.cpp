#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/BasePage.h"
#include "framework/LocalizationService.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {
namespace {

constexpr std::string_view BACKGROUND_WORLD_ID = "world_greenbelt";

// The first world's soil, drawn from its two pictures of colour and of alpha, as under every alert.
void LaySoilUnder(AlphaChannelSplitableImage& background) {
    const WorldConfig* world =
        AppContext::Instance().GetWorldConfigDatabase().GetWorldConfigByID(BACKGROUND_WORLD_ID);
    if (!world) {
        return;
    }
    background.SetSpriteRGB(AssetManager::LoadSprite(world->WorldSheetsAssetBundleName(),
                                                     world->SoilBgImageNameInHomePage_RGB()));
    background.SetMaterial(
        std::make_shared<Material>(Material{world->WorldSheetsMaterialName_AlphaChannelSplit()}));
    background.SetColor(Color::White());
}

} // namespace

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
        LaySoilUnder(Child<AlphaChannelSplitableImage>("root/AlertView/bg"));
        WhenClicked("root/AlertView/CloseUIButton", [this] { ClosePage(); });
        ShowSide("Cloud", params, MessageType::View_LoginFlow_DataConflict_UseCloudData);
        ShowSide("Local", params, MessageType::View_LoginFlow_DataConflict_UseLocalData);
    }

private:
    void ShowSide(const std::string& side, const Params& params, MessageType choice) {
        const auto value = [&](const char* key) { return params.Get<std::string>(side + key); };
        const std::string card = "root/AlertView/bg/bottom/" + side;
        const std::string name = value("UserName");
        const bool isBackedUp = !value("Time").starts_with("0001");
        SetTextAt(card + "/info_tab/name", name.empty() ? Tr("setting.account.defualtname") : name);
        SetTextAt(card + "/info_tab/icon/Text", value("UserLevel"));
        SetTextAt(card + "/Text", Tr("dataconflict.summary", value("UnlockedWorld"), value("UnlockedPlants"),
                                     isBackedUp ? value("Time") : Tr("setting.account.synTime.never")));
        WhenClicked(card + "/Button", [this, choice] { Choose(choice); });
    }

    void Choose(MessageType choice) {
        Send(choice);
        ClosePage();
    }
};

LUMFERN_COMPONENT(DataConflictPage);

} // namespace Tavrelo::Game

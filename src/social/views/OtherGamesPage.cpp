/*
 * Lists other apps, each with a button that opens the store address for the player's platform.
 * Enabling the content view rebuilds the rows from the translated texts and the addresses in the
 * settings, then reloads the list. A row's button keeps a copy of its app and picks the iOS or
 * Android address when it is pressed.
 */
#include "social/views/OtherGamesPage.h"

#include "app/rules/APIManager.h"
#include "app/rules/AppAddresses.h"
#include "app/rules/AppContext.h"
#include "device/Settings.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "social/views/SocialLook.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"

namespace Tavrelo::Game {
namespace {

// The numbers run from app1 to app5, and each needs its own texts, icon and addresses.
constexpr int OTHER_APP_COUNT = 5;

} // namespace

LUMFERN_COMPONENT(OtherGamesCell);
LUMFERN_COMPONENT(OtherGamesContentView);
LUMFERN_COMPONENT(OtherGamesPage);

void OtherGamesCell::UpdateContents(const OtherGamesCellViewModel& app) {
    SetTextAt("left/TextTitle", app.title);
    SetTextAt("left/TextDesc", app.desc);
    SetSpriteAt("left/avatar/icon", Sprite::Load("ui_setting_sheets/" + app.icon));
    // Captured by copy, because SetupViewModels destroys the elements of m_apps while a row may
    // still hold its handler.
    WhenClicked("right/ActionButton", [app] { OnGetButtonClicked(app); });
}

void OtherGamesCell::OnGetButtonClicked(const OtherGamesCellViewModel& app) {
    // Elsewhere, or without a link, there is no store to send the player to.
    std::string address;
    if (Device::IsIOS()) {
        address = app.installUrl_iOS;
    } else if (Device::IsAndroid()) {
        address = app.installUrl_GooglePlay;
    }
    if (!address.empty()) {
        AppAddresses::OpenUrl(address);
    }
}

void OtherGamesContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    m_list.AddSection<OtherGamesCell>({.cell = "prefab_setting/OtherGamesCell",
                                       .size = {0, 330},
                                       .insets = {.top = 40},
                                       .lineSpacing = 30,
                                       .itemSpacing = 20},
                                      m_apps, &OtherGamesCell::UpdateContents);
}

void OtherGamesContentView::OnEnable() {
    SetupViewModels();
    m_list.Reload();
}

void OtherGamesContentView::SetupViewModels() {
    const Device::Settings& settings = Device::Settings::Current();
    // The view can be enabled many times; without this the same five apps would be added again
    // each time.
    m_apps.clear();
    for (int number = 1; number <= OTHER_APP_COUNT; ++number) {
        // The number 2 leads to the text setting.othergames.app2.title, the address app2.ios and
        // the icon icon_app2.
        const std::string app = fmt::format("app{}", number);
        m_apps.push_back({
            .title = Tr("setting.othergames." + app + ".title"),
            .desc = Tr("setting.othergames." + app + ".desc"),
            .installUrl_iOS = settings.Address(app + ".ios"),
            .installUrl_GooglePlay =
                settings.Address(app + (APIManager::IsChinaModify() ? ".china" : ".world")),
            .icon = "icon_" + app,
        });
    }
}

void OtherGamesPage::OnCreate() {
    WhenClicked("root/bg_alert/btn_close", [this] { ClosePage(); });
    SocialLook::ShowSoil(Child<AlphaChannelSplitableImage>("root/bg_alert"));
}

} // namespace Tavrelo::Game

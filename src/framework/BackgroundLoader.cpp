/*
 * Puts a sprite chosen by the mode into the node's image, on enabling and again when the world
 * switches. ReloadBackground compares the current world's id with the one it last loaded for, so a
 * repeated call for the same world loads nothing.
 */
#include "framework/BackgroundLoader.h"

#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(BackgroundLoader).Field("Mode", &BackgroundLoader::Mode);

void BackgroundLoader::OnEnable() {
    Subscribe(MessageType::View_SwitchWorld, this, &BackgroundLoader::ReloadBackground);
    // The subscription is dropped while the view is disabled, so a world switch made in the
    // meantime is caught up here.
    ReloadBackground();
}

void BackgroundLoader::ReloadBackground() {
    if (!Game::HasPlayer() || Game::Player().GetUserModel().CurrentWorldId() == m_LastWorldId) {
        return;
    }
    m_LastWorldId = Game::Player().GetUserModel().CurrentWorldId();
    const Bundle sheet = AssetManager::LoadAssetBundleFromStreamingAssetsWithName("ui_common_sheets");
    SetSpriteAt("", sheet.LoadSprite(Mode == TargetType::ButtonBar ? UpdateBackground() : UpdateTips()));
}

std::string BackgroundLoader::UpdateBackground() {
    return "btn_greenbelt_01";
}

std::string BackgroundLoader::UpdateTips() {
    const auto world = Game::Player().GetUserModel().CurrentWorld();
    const Game::WorldConfig* config = world ? world->GetWorldConfig() : nullptr;
    return config ? config->NameImageName : std::string();
}

} // namespace Tavrelo::Framework

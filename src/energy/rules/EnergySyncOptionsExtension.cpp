/*
 * Gives each step source the icon and the name that the player sees. Both functions look the
 * source up in one table, so a new source needs a single row there. A value without a row, such as
 * None, gives an empty sprite and an empty name.
 */
#include "energy/rules/EnergySyncOptionsExtension.h"

#include "framework/AssetManager.h"
#include "framework/LocalizationService.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {
namespace {

struct StepSourceLook {
    EnergySyncOptions option;
    const char* icon;
    // A brand as it stands, or the key of a text.
    const char* name;
    // Tells the two uses of the name apart. Brand rows leave it out; a row with a text key must
    // set it, or the player would see the key itself.
    bool isLocalised = false;
};

constexpr StepSourceLook STEP_SOURCE_LOOKS[] = {
    {EnergySyncOptions::Phone, "icon_phone_energy", "energy.setting.cellphone", true},
    {EnergySyncOptions::Health, "icon_health_energy", "Health"},
    {EnergySyncOptions::Xiaomi, "icon_xiaomi_energy", "Xiaomi"},
    {EnergySyncOptions::Fitbit, "icon_fitbit_energy", "Fitbit"},
    {EnergySyncOptions::Jawbone, "icon_jawbone_energy", "Jawbone"},
    {EnergySyncOptions::Moves, "icon_moves_energy", "Moves"},
    {EnergySyncOptions::Ledongli, "icon_ledongli_energy", "Ledongli"},
    {EnergySyncOptions::AppleWatch, "icon_watch_energy", "energy.setting.applewatch", true},
    {EnergySyncOptions::GoogleFit, "icon_googlefit_setting", "Google Fit"},
};

const StepSourceLook* FindLook(EnergySyncOptions option) {
    const auto found = std::ranges::find(STEP_SOURCE_LOOKS, option, &StepSourceLook::option);
    // The end of the array is no row and must not be read, so it becomes null, which both callers
    // check.
    return found == std::end(STEP_SOURCE_LOOKS) ? nullptr : found;
}

} // namespace

Sprite EnergySyncOptionsExtension::GetSyncOptionIconFor(EnergySyncOptions option) {
    const StepSourceLook* look = FindLook(option);
    return look ? AssetManager::LoadSprite("ui_energy_sheets", look->icon) : Sprite();
}

std::string EnergySyncOptionsExtension::GetSyncOptionNameFor(EnergySyncOptions option) {
    const StepSourceLook* look = FindLook(option);
    if (!look) {
        return {};
    }
    return look->isLocalised ? Tr(look->name) : look->name;
}

} // namespace Tavrelo::Game

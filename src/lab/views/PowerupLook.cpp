#include "lab/views/PowerupLook.h"

#include "lab/rules/LabPowerupConfig.h"

#include <array>
#include <fmt/format.h>

namespace Tavrelo::Game {

PowerupLook PowerupLook::Of(const LabPowerupConfig& powerup) {
    constexpr std::array<std::pair<const char*, std::uint32_t>, 3> RARITIES{
        {{"common", 0x62b8f0}, {"rare", 0xffb02e}, {"epic", 0xc3a0ff}}};
    const auto [rarity, color] = RARITIES.at(powerup.level - LabPowerupConfig::COMMON);
    return {.icon = Sprite::Load("ui_lab_icon_sheets/" + powerup.iconName),
            .frame = Sprite::Load(fmt::format("ui_lab_sheets/bg_{}_01", rarity)),
            .back = Sprite::Load(fmt::format("ui_lab_sheets/bg_{}base", rarity)),
            .badge = Sprite::Load(fmt::format("ui_lab_sheets/bg_{}_02", rarity)),
            .color = Color::FromRgb(color)};
}

} // namespace Tavrelo::Game

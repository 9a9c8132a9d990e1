/*
 * Turns a power-up's config into its sprites and rarity colour. The icon comes from the config
 * itself; frame, back and badge are named after the row of RARITY_LOOKS that the level selects.
 */
#include "lab/views/PowerupLook.h"

#include "lab/rules/LabPowerupConfig.h"

#include <array>
#include <fmt/format.h>

namespace Tavrelo::Game {
namespace {

// The name is part of the sprite names: "rare" gives bg_rare_01, bg_rarebase and bg_rare_02.
// Renaming it needs sprites to match.
struct RarityLook {
    const char* name;
    // The level-up mark and the rarity's title wear it, a little see-through.
    const char* color;

    std::string GetIconFrameImageName() const { return fmt::format("bg_{}_01", name); }
    std::string GetIconBackImageName() const { return fmt::format("bg_{}base", name); }
    std::string GetBadgeImageName() const { return fmt::format("bg_{}_02", name); }
};

// Rows stand in the order of the levels from COMMON to EPIC, since Of() uses the distance from
// COMMON as the index. The last row also serves unknown levels.
constexpr std::array<RarityLook, 3> RARITY_LOOKS{
    {{"common", "#3897E7B8"}, {"rare", "#f0a700B8"}, {"epic", "#ab80ffB8"}}};

} // namespace

PowerupLook PowerupLook::Of(const LabPowerupConfig& powerup) {
    // A rarity that the table does not know looks epic.
    const bool isKnown = powerup.level >= LabPowerupConfig::COMMON && powerup.level <= LabPowerupConfig::EPIC;
    const RarityLook& rarity = RARITY_LOOKS[isKnown ? powerup.level - LabPowerupConfig::COMMON : 2];
    return {.icon = Sprite::Load("ui_lab_icon_sheets/" + powerup.iconName),
            .frame = Sprite::Load("ui_lab_sheets/" + rarity.GetIconFrameImageName()),
            .back = Sprite::Load("ui_lab_sheets/" + rarity.GetIconBackImageName()),
            .badge = Sprite::Load("ui_lab_sheets/" + rarity.GetBadgeImageName()),
            .color = Color::Parse(rarity.color).value()};
}

} // namespace Tavrelo::Game

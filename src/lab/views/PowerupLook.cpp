#include "lab/views/PowerupLook.h"

#include "lab/rules/LabPowerupConfig.h"

#include <array>
#include <fmt/format.h>

namespace Tavrelo::Game {
namespace {

struct RarityLook {
    const char* name;
    std::uint32_t color;

    std::string GetIconFrameImageName() const { return fmt::format("bg_{}_01", name); }
    std::string GetIconBackImageName() const { return fmt::format("bg_{}base", name); }
    std::string GetBadgeImageName() const { return fmt::format("bg_{}_02", name); }
};

constexpr std::array<RarityLook, 3> RARITY_LOOKS{
    {{"common", 0x62b8f0}, {"rare", 0xffb02e}, {"epic", 0xc3a0ff}}};

} // namespace

PowerupLook PowerupLook::Of(const LabPowerupConfig& powerup) {
    const RarityLook& rarity = RARITY_LOOKS.at(powerup.level - LabPowerupConfig::COMMON);
    return {.icon = Sprite::Load("ui_lab_icon_sheets/" + powerup.iconName),
            .frame = Sprite::Load("ui_lab_sheets/" + rarity.GetIconFrameImageName()),
            .back = Sprite::Load("ui_lab_sheets/" + rarity.GetIconBackImageName()),
            .badge = Sprite::Load("ui_lab_sheets/" + rarity.GetBadgeImageName()),
            .color = Color::FromRgb(rarity.color)};
}

} // namespace Tavrelo::Game

#pragma once

#include "engine/core/Color.h"
#include "state/rules/CurrencyType.h"
#include "state/rules/PlantCellSlotBaseStyle.h"
#include "state/rules/PlantEnums.h"

#include <array>
#include <memory>
#include <string>

namespace Tavrelo {
class Sprite;
}

namespace Tavrelo::Framework {
struct Material;
}

namespace Tavrelo::Game {

struct WorldConfig;

// The small pictures, colours and text keys that many views share. A rarity level is 1 for common, 2 for rare
// and 3 for epic. What has no picture gives an empty sprite or name.
class DisplayAssets {
public:
    // Currencies and rewards
    static Sprite GetCurrencyIconSprite(CurrencyType type);
    static Sprite GetCurrencyCollectIconSprite(CurrencyType type, bool isVariation);
    static Sprite GetCurrencyCollectBgSprite(bool fully);
    static std::string GetItemIcon(int itemType, int id);

    // The ground under a plant. Only the styles None and Normal need the world.
    static Sprite GetPlantBaseSprite(PlantCellSlotBaseStyle style, const WorldConfig* world);
    // Null for the styles that are drawn as plain sprites.
    static std::shared_ptr<Framework::Material> GetPlantBaseMaterial(PlantCellSlotBaseStyle style,
                                                                     const WorldConfig* world);

    // Rarities
    static SuperPlantRarity GetVariationType(int level);
    static Sprite GetVariationRingSprite(int level);
    static Sprite GetLevelIcon(int level);
    static Sprite GetVariationPlantButtonBg(int level);
    static Color GetVariationColor32(int level);
    // The filler's colour, then the background's.
    static std::array<std::string, 2> GetVariationPlantCollectChipsProgressColors(int level);
    static std::string GetVariationPlantLevelKey(int level);
};

} // namespace Tavrelo::Game

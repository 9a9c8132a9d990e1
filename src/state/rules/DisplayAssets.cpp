/*
 * Turns a currency, an item, a plant base or a rarity level into sprites, colours, materials and
 * text keys. The looks of currencies, items and rarities sit in constant tables. Two small lookups
 * give a pointer into a table, or null for a value without a row, and the public methods turn that
 * null into an empty or default result, GetVariationPlantLevelKey aside. Sprites come through
 * SharedSprite, which keeps what it has loaded under bundle and name.
 */
#include "state/rules/DisplayAssets.h"

#include "engine/core/Statics.h"
#include "framework/AssetManager.h"
#include "state/rules/CommonItemViewModel.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/WorldConfig.h"

#include <algorithm>
#include <map>

namespace Tavrelo::Game {
namespace {

constexpr const char* COMMON_SHEETS = "ui_common_sheets";

// A currency without a row, such as AdTicket, gets an empty sprite from the currency methods,
// though ITEM_ICONS may still name a picture for it.
struct CurrencyLook {
    CurrencyType type;
    const char* icon;
    const char* collectIcon;
    const char* variationCollectIcon;
};

constexpr CurrencyLook CURRENCY_LOOKS[] = {
    {CurrencyType::Energy, "icon_energy", "btn_collect_01", "btn_collect_100"},
    {CurrencyType::Ruby, "icon_diamond", "btn_collect_05", "btn_collect_05"},
    {CurrencyType::Purplegem, "icon_purplegem", "btn_collect_04", "btn_collect_04"},
};

struct RarityLook {
    const char* name;
    const char* tint;
    const char* chipsFiller;
    const char* chipsBackground;
    // Null for epic, so it must be tested before a string is built from it.
    const char* nurseryCaption;
};

// By rarity level from 1. The name is part of the rarity's sprite names and text key.
constexpr std::array<RarityLook, 3> RARITY_LOOKS{{
    {"common", "#1786ff99", "#1f86ff", "#2d629b", "bg_capion_01_nursery"},
    {"rare", "#f0a70099", "#f0a700", "#ce5236", "bg_capion_02_nursery"},
    {"epic", "#746dcb99", "#8885ff", "#3f3f8e", nullptr},
}};

struct ItemIcon {
    int type;
    // None matches every id.
    std::optional<int> id;
    const char* sprite;
};

// Rows are searched from the top and the first match wins, so a row with an id must stand above a
// row of the same type without one.
constexpr ItemIcon ITEM_ICONS[] = {
    {CommonItemViewModel::TYPE_CURRENCY, ToInt(CurrencyType::Energy), "icon_energy3_energy"},
    {CommonItemViewModel::TYPE_CURRENCY, ToInt(CurrencyType::Ruby), "icon_gem3_energy"},
    {CommonItemViewModel::TYPE_CURRENCY, ToInt(CurrencyType::Purplegem), "icon_purplegem3_energy"},
    {CommonItemViewModel::TYPE_CURRENCY, ToInt(CurrencyType::AdTicket), "icon_advertising coupons"},
    {CommonItemViewModel::TYPE_VERSATILE_CHIPS, ToInt(PlantCellSlotBaseStyle::Variation_Common),
     "icon_debris_blue_l"},
    {CommonItemViewModel::TYPE_VERSATILE_CHIPS, ToInt(PlantCellSlotBaseStyle::Variation_Rare),
     "icon_debris_orange_l"},
    {CommonItemViewModel::TYPE_VERSATILE_CHIPS, ToInt(PlantCellSlotBaseStyle::Variation_Epic),
     "icon_debris_purple_l"},
    {CommonItemViewModel::TYPE_RANDOM_SEED_BAG, std::nullopt, "bg_seed_random_01"},
    {CommonItemViewModel::TYPE_PASS_BOX, std::nullopt, "icon_activity_pass_box"},
};

struct SharedSprites {
    std::map<std::pair<std::string, std::string>, Sprite> byBundleAndName;
};

// What is not found is tried again the next time.
Sprite SharedSprite(const std::string& bundle, const std::string& name) {
    // Indexing adds an empty sprite for a new key, so a load that fails leaves an entry that the
    // test below finds empty again. The bundle is part of the key, which keeps equal names from
    // two bundles apart.
    Sprite& sprite = Static<SharedSprites>().byBundleAndName[{bundle, name}];
    if (!sprite) {
        sprite = Framework::AssetManager::LoadSprite(bundle, name);
    }
    return sprite;
}

const CurrencyLook* LookOfCurrency(CurrencyType type) {
    const auto* found = std::ranges::find(CURRENCY_LOOKS, type, &CurrencyLook::type);
    return found == std::end(CURRENCY_LOOKS) ? nullptr : found;
}

// Levels count from 1 and the table from 0: level 3 gives RARITY_LOOKS[2], while 0 and 4 give
// null.
const RarityLook* LookOfRarity(int level) {
    return level >= 1 && level <= std::ssize(RARITY_LOOKS) ? &RARITY_LOOKS[level - 1] : nullptr;
}

} // namespace

Sprite DisplayAssets::GetCurrencyIconSprite(CurrencyType type) {
    const CurrencyLook* look = LookOfCurrency(type);
    return look ? SharedSprite(COMMON_SHEETS, look->icon) : Sprite();
}

// The flag changes the picture for Energy alone, where btn_collect_100 replaces btn_collect_01.
// The other rows name one sprite twice.
Sprite DisplayAssets::GetCurrencyCollectIconSprite(CurrencyType type, bool isVariation) {
    const CurrencyLook* look = LookOfCurrency(type);
    return look ? SharedSprite(COMMON_SHEETS, isVariation ? look->variationCollectIcon : look->collectIcon)
                : Sprite();
}

Sprite DisplayAssets::GetCurrencyCollectBgSprite(bool fully) {
    return SharedSprite(COMMON_SHEETS, fully ? "btn_collect_03" : "btn_collect_02");
}

std::string DisplayAssets::GetItemIcon(int itemType, int id) {
    for (const ItemIcon& icon : ITEM_ICONS) {
        // A row without an id takes on the id asked for, so a pass box with id 7 still gives
        // icon_activity_pass_box.
        if (icon.type == itemType && icon.id.value_or(id) == id) {
            return icon.sprite;
        }
    }
    return {};
}

Sprite DisplayAssets::GetPlantBaseSprite(PlantCellSlotBaseStyle style, const WorldConfig* world) {
    switch (style) {
    case PlantCellSlotBaseStyle::Golden:
        return SharedSprite("worlds/world_common_sheets",
                            WorldConfig::PlantCrownBaseImageNameInHomePage() + "_RGB");
    case PlantCellSlotBaseStyle::Variation_Common:
        return SharedSprite(COMMON_SHEETS, "base_common");
    case PlantCellSlotBaseStyle::Variation_Rare:
        return SharedSprite(COMMON_SHEETS, "base_rare");
    case PlantCellSlotBaseStyle::Variation_Epic:
        return SharedSprite(COMMON_SHEETS, "base_epic");
    default:
        // None and Normal end up here. GetPlantBaseMaterial relies on the empty sprite for a null
        // world.
        return world ? SharedSprite(world->WorldSheetsAssetBundleName(),
                                    world->PlantBaseImageNameInHomePage() + "_RGB")
                     : Sprite();
    }
}

std::shared_ptr<Material> DisplayAssets::GetPlantBaseMaterial(PlantCellSlotBaseStyle style,
                                                              const WorldConfig* world) {
    if (style != PlantCellSlotBaseStyle::Normal && style != PlantCellSlotBaseStyle::Golden) {
        return nullptr;
    }
    // For Normal with a null world this sprite is empty, so the return below also keeps world from
    // being dereferenced further down.
    const Sprite base = GetPlantBaseSprite(style, world);
    if (!base) {
        return nullptr;
    }
    const std::string name = style == PlantCellSlotBaseStyle::Golden
                                 ? "world_common_sheets_Material_AlphaChannelSplit"
                                 : world->WorldSheetsMaterialName_AlphaChannelSplit();
    // A new Material is made on each call, with the base sprite's texture given for both textures.
    return std::make_shared<Material>(Material{name, base.GetTexture(), base.GetTexture()});
}

// The cast needs SuperPlantRarity to list its values from 0 in the order of the levels: level 2
// becomes value 1.
SuperPlantRarity DisplayAssets::GetVariationType(int level) {
    return LookOfRarity(level) ? static_cast<SuperPlantRarity>(level - 1) : SuperPlantRarity::Common;
}

// The rarity's name is built into the sprite name, so level 2 asks for bg_frame_rare.
Sprite DisplayAssets::GetVariationRingSprite(int level) {
    const RarityLook* look = LookOfRarity(level);
    return look ? SharedSprite(COMMON_SHEETS, fmt::format("bg_frame_{}", look->name)) : Sprite();
}

Sprite DisplayAssets::GetLevelIcon(int level) {
    const RarityLook* look = LookOfRarity(level);
    return look ? SharedSprite(COMMON_SHEETS, fmt::format("bg_{}_02", look->name)) : Sprite();
}

Sprite DisplayAssets::GetVariationPlantButtonBg(int level) {
    const RarityLook* look = LookOfRarity(level);
    return look && look->nurseryCaption ? SharedSprite("ui_dish_sheets", look->nurseryCaption) : Sprite();
}

Color DisplayAssets::GetVariationColor32(int level) {
    const RarityLook* look = LookOfRarity(level);
    return look ? *Color::Parse(look->tint) : Color::White();
}

std::array<std::string, 2> DisplayAssets::GetVariationPlantCollectChipsProgressColors(int level) {
    // A level outside the table, below or above, takes the colours of the last row, epic, so both
    // strings are filled.
    const RarityLook* look = LookOfRarity(level) ? LookOfRarity(level) : &RARITY_LOOKS.back();
    return {look->chipsFiller, look->chipsBackground};
}

std::string DisplayAssets::GetVariationPlantLevelKey(int level) {
    // There is no fallback here: at throws std::out_of_range for a level outside 1 to 3. For level
    // 0 the index -1 turns into a huge unsigned number and is refused too.
    return fmt::format("dish.variant.plant.level.{}", RARITY_LOOKS.at(level - 1).name);
}

} // namespace Tavrelo::Game

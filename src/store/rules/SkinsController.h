#pragma once

#include "engine/core/Json.h"
#include "state/rules/CurrencyPriceModel.h"
#include "store/rules/SkinsEnums.h"

#include <string>

namespace Tavrelo::Game {

// Owns and equips the current player's generator skins, and sums up what they yield and store.
class SkinsController {
public:
    static constexpr const char* ANIMATION_BUNDLE = "prefab_home";

    static SkinsController& Instance();

    // The home screen reloads a generator's animation while its flag is set, and then clears the flag.
    bool ZavirovaVkinChanged = true;
    bool AmethystTreeSkinChanged = true;

    // Owning ("activity") and wearing. Equipping does not check ownership.
    bool IsNoneSkinActivity() const;
    bool IsNoneSkinActivity(SkinsType type) const;
    bool IsSkinActivity(SkinsRef id) const;
    void ActivateSkin(SkinsRef id, SkinsType type, bool save);
    void InactivateSkin(SkinsRef id, SkinsType type);
    void ExchangeequippedSkin(SkinsType type, SkinsRef id, bool save);

    // The hourly yield and the storage of a generator, over all its owned skins.
    CurrencyPriceModel GetActivityTotalRate(SkinsType type) const;
    CurrencyPriceModel GetActivityTotalLimit(SkinsType type) const;

    // The name of a skin's animation in ANIMATION_BUNDLE.
    static std::string GetAnimatonAsset(SkinsType type, SkinsRef id);

    // Sales. The login's "limitedSales" is a list of objects with "itemId" and "secsLeft".
    bool IsSkinOnSell(SkinsRef id) const;
    void RefreshSkinsSaleData();
    void SetSkinsLimitedSaleMessage(const Json& limitedSales);
};

} // namespace Tavrelo::Game

#pragma once

#include "store/rules/Festivals.h"
#include "store/rules/SkinsConfig.h"

#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace Tavrelo::Game {

// The 26 skins, in the order of the store, and the factors by which more worlds raise yield and storage.
class SkinsConfigDatabase {
public:
    // Indexed by the number of the player's worlds minus one.
    using FactorTable = std::array<CurrencyPriceModel, 10>;

    static constexpr double SECONDS_PER_SKINS_CURRENCY_GENERATOR = 3600.0;
    static constexpr int GENERATE_PURPLEGEM_FREQUENCY_SECONDS = 1;

    // Yield of both kinds, storage of the dinosaur, storage of the tree.
    static const FactorTable CONVERT_FACTORY;
    static const FactorTable LIMIT_FACTORY_T;
    static const FactorTable LIMIT_FACTORY_A;

    static const std::map<SkinsRef, Festivals> SKIN_TO_FESTIVALES;
    static const std::map<Festivals, SkinsRef> FESTIVALS_TO_SKIN;

    static const SkinsConfigDatabase& Instance();

    const std::vector<SkinsConfig>& skinConfigs() const { return m_skinConfigs; }

    // Null when there is no such skin.
    const SkinsConfig* GetSkinsConfigById(SkinsRef id) const;
    const SkinsConfig* GetSkinsConfigByIAPProductID(std::string_view productId) const;

    // Null for a kind that stores nothing.
    static const CurrencyPriceModel* GetStorageLimitFactory(SkinsType type, int worldIndex);

private:
    static std::vector<SkinsConfig> DumpSkinConfigs();

    std::vector<SkinsConfig> m_skinConfigs = DumpSkinConfigs();
};

} // namespace Tavrelo::Game

#pragma once

#include "engine/core/FieldsFwd.h"

#include <optional>
#include <string>

// The records that the game and the platform's store exchange as JSON.
namespace Tavrelo::Game {

struct ProductItemType {
    static constexpr const char* INAPP = "inapp";
    static constexpr const char* SUBS = "subs";
};

// A product that the game asks about.
struct ProductItemDefinition {
    std::string productId;
    std::string productType;

    static const FieldTable<ProductItemDefinition>& Fields();
};

// What the store tells of a product. Only its id and its price text are used.
struct ProductItem {
    std::string productId;
    std::string productType;
    std::optional<std::string> title;
    std::optional<std::string> localizedPriceString;
    std::optional<std::string> localizedPrice;
    std::optional<std::string> priceCurrencyCode;

    static const FieldTable<ProductItem>& Fields();
};

} // namespace Tavrelo::Game

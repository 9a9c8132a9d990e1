#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Game {

// The two currency generators of the home screen: the dinosaur stores energy, the tree purple gems.
LUMFERN_ENUM(SkinsType, Zeveradu, AmethystTree);

// In order of release, which the numbers in the names do not follow. The server knows skins by these names.
LUMFERN_ENUM(SkinsRef, Zeveradu_01, Zeveradu_04, Zeveradu_03, Zeveradu_02, AmethystTree_01, AmethystTree_02,
             AmethystTree_03, Zeveradu_05, AmethystTree_04, Zeveradu_06, Zeveradu_07, AmethystTree_05,
             AmethystTree_06, Zeveradu_08, Zeveradu_09, AmethystTree_07, Zeveradu_10, Zeveradu_11,
             Zeveradu_13, Zeveradu_14, Zeveradu_15, Zeveradu_16, Zeveradu_17, Zeveradu_18, Zeveradu_19,
             Zeveradu_20);

// A Limited skin is on sale only while the server announces it; an Event skin belongs to a festival.
LUMFERN_ENUM(SkinSaleState, Common, Limited, Best, Event);
LUMFERN_ENUM(SkinSaleType, Currency, IAP);

// How full a generator of either kind is.
LUMFERN_ENUM(SkinsCurrencyStoredState, None, Empty, HasPurplegem_NotFully, HasPurplegem_Fully);

} // namespace Tavrelo::Game

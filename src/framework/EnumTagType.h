#pragma once

#include "engine/core/Enum.h"

namespace Tavrelo::Framework {

// The tags of the home page's buttons and touch targets.
LUMFERN_ENUM(EnumTagType, Grid, Home, PlantCellSlot, PlantCellContent, PlantInfoButton, DishBarButton,
             EnergyBarButton, WarehouseBarButton, TaskBarButton, LabBarButton, ShopBarButton, RightTopBar,
             LeftTopBar, WorldBarButton, ADBarButton, BoostTimerBarButton, SettingBarButton, BookBarButton,
             CloseUIButton, EnergyCurrencyAddButton, RubyCurrencyAddButton, PurplegemCurrencyAddButton,
             SocialBarButton, ExploreBarButton);

} // namespace Tavrelo::Framework

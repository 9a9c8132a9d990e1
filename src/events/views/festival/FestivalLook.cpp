/*
 * Gathers what the festival's views show from the player's current festival. The festival's name
 * in lower case selects the title and the pictures, and the skin paired with it selects the
 * dinosaur. Nothing is kept between calls, so each one sees the present festival and whether its
 * skin is owned.
 */
#include "events/views/festival/FestivalLook.h"

#include "engine/core/Strings.h"
#include "framework/LocalizationService.h"
#include "state/rules/Player.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {

FestivalLook FestivalLook::Current() {
    const Festivals festival = Player().GetUserModel().CurrentFestival;
    // Each festival needs its entry in this table, as at() offers no default.
    const SkinsRef skin = SkinsConfigDatabase::FESTIVALS_TO_SKIN.at(festival);
    const std::string name = ToLower(ToString(festival));
    // Takes what follows the last underscore: a skin whose name ends in _12 gives "12".
    const std::string skinNumber = Split(ToString(skin), '_').back();
    return {
        .title = Tr("festival.name." + name),
        .scene = Sprite::Load("ui_halloween_sheets/bg_festival_" + name),
        .chest = Sprite::Load("ui_halloween_sheets/chest_" + name),
        .openChest = Sprite::Load("ui_halloween_sheets/chest_open_" + name),
        .skinName = Tr(fmt::format("skinstore.item.{}", ToString(skin))),
        .skinPicture = Sprite::Load("ui_skinstore_sheets/bg_dinosaur_skin_" + skinNumber),
        .skinCharacter =
            Template::Load("prefab_home/" + SkinsController::GetAnimatonAsset(SkinsType::Zeveradu, skin)),
        .isSkinOwned = SkinsController::Instance().IsSkinActivity(skin),
    };
}

} // namespace Tavrelo::Game

/*
 * Lends the player one skin for a while and takes it back. Begin activates and equips it. End
 * withdraws it and then, depending on whether the collect-all flag is set, either marks the skins
 * as changed or equips another active one.
 */
#include "store/rules/DinosaurLoan.h"

#include "state/rules/Player.h"
#include "store/rules/SkinsController.h"

namespace Tavrelo::Game {

void DinosaurLoan::Begin() {
    SkinsController::Instance().ActivateSkin(SkinsRef::Zeveradu_01, SkinsType::Zeveradu, false);
    SkinsController::Instance().ExchangeequippedSkin(SkinsType::Zeveradu, SkinsRef::Zeveradu_01, true);
}

void DinosaurLoan::End() {
    SkinsController& skins = SkinsController::Instance();
    UserModel& model = Player().GetUserModel();
    skins.InactivateSkin(SkinsRef::Zeveradu_01, SkinsType::Zeveradu);
    if (!model.is_collectAllCurrencyButtonHasProssessed) {
        skins.ZavirovaVkinChanged = true;
    } else if (model.EquipedZavirovaVkin == SkinsRef::Zeveradu_01 && !model.ActivityZavirovaVkins().empty()) {
        // The test for an empty list guards front(); with no other active skin, nothing is
        // exchanged.
        skins.ExchangeequippedSkin(SkinsType::Zeveradu, model.ActivityZavirovaVkins().front(), true);
    }
}

bool DinosaurLoan::HasOwnDinosaur() {
    const UserModel& model = Player().GetUserModel();
    // Wearing the lent skin proves nothing, so without the flag a different skin must be both
    // equipped and active.
    return model.is_collectAllCurrencyButtonHasProssessed ||
           (model.EquipedZavirovaVkin != SkinsRef::Zeveradu_01 &&
            SkinsController::Instance().IsSkinActivity(model.EquipedZavirovaVkin));
}

} // namespace Tavrelo::Game

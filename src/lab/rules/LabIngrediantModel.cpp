/*
 * Works out what one flask still needs from the seconds counted on it. The config is fetched anew
 * each time, so a gain in the research power-up shortens flasks already under way.
 */
#include "lab/rules/LabIngrediantModel.h"

#include "app/rules/AppContext.h"
#include "engine/core/FieldTable.h"
#include "lab/rules/LabConfigDatabase.h"

namespace Tavrelo::Game {

std::optional<LabIngrediantConfig> LabIngrediantModel::GetIngrediantConfig() const {
    return AppContext::Instance().labConfigDatabase().GetLabIngrediantConfigByConfigID(configId);
}

double LabIngrediantModel::remainSeconds() const {
    const std::optional<LabIngrediantConfig> config = GetIngrediantConfig();
    // With 3600 seconds needed and 1000 counted, 2600 remain. An unknown config id gives 0, which
    // callers take as finished.
    return config ? std::max(config->neededSeconds - activeSeconds, 0.0) : 0.0;
}

double LabIngrediantModel::remainFreeSeconds() const {
    return std::max(LabIngrediantConfig::freeWaitingSeconds - activeSeconds, 0.0);
}

// The price follows the time left, so it should be read at the moment of payment.
int LabIngrediantModel::neededRubyForBoostFinish() const {
    return AppContext::GetNeededRubyForTime(remainSeconds());
}

const FieldTable<LabIngrediantModel>& LabIngrediantModel::Fields() {
    static const FieldTable<LabIngrediantModel> fields{
        {"configId", &LabIngrediantModel::configId},
        {"status", &LabIngrediantModel::status},
        {"activeSeconds", &LabIngrediantModel::activeSeconds},
        {"CheckPointTime", &LabIngrediantModel::CheckPointTime},
    };
    return fields;
}

} // namespace Tavrelo::Game

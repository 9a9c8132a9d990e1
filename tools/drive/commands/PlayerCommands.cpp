#include "app/rules/AppContext.h"
#include "device/SimulatedSheets.h"
#include "drive/Command.h"
#include "drive/grants/Grants.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Strings.h"
#include "state/rules/Player.h"

#include <iostream>

namespace Tavrelo::Drive {
namespace {

void WaitForHome(Driver& driver, Arguments&) {
    driver.WaitForHome();
}

// A player who has come so far has long since answered what the phone asks at the start.
void AllowWhatThePhoneAsks(Driver& driver) {
    constexpr int FRAMES_BETWEEN_SHEETS = 10;
    Device::SimulatedSheets& sheets = Device::SimulatedSheets::Instance();
    do {
        driver.Step(FRAMES_BETWEEN_SHEETS);
    } while (sheets.Choose("Allow") || sheets.Dismiss());
}

void Grant(Driver& driver, Arguments& arguments) {
    const std::string what = arguments.Word();
    const bool takesAmount = what != "tutorials" && what != "old-version";
    const bool changesStage = what == "kinds" || !takesAmount;
    const double amount = takesAmount ? arguments.Number() : 0;
    driver.WaitForHome();
    Game::Grants::Grant(what, amount);
    // Open pages do not notice a new stage.
    if (changesStage) {
        Game::Player().GetUserModel().IsCloseAutoLoginSNSPlatform = true;
        driver.Restart();
        driver.WaitForHome();
        AllowWhatThePhoneAsks(driver);
    }
}

void GrantChips(Driver& driver, Arguments& arguments) {
    const std::string id = arguments.Word();
    driver.WaitForHome();
    const Game::PlantConfig* kind = Game::AppContext::Instance().GetPlantConfigForConfigId(id, true);
    const auto world = kind ? Game::Player().GetWorldModelForId(kind->WorldId) : nullptr;
    if (!world) {
        Fail("\"{}\" is not a plant of the player's worlds", id);
    }
    Game::Player().CollectVariationChips(*world, *kind, arguments.Integer());
}

Json PlayerRecord() {
    return ToJson(Game::Player().GetUserModel());
}

void PrintState(Driver&, Arguments&) {
    std::cout << PlayerRecord().Dump() << std::endl;
}

void ExpectState(Driver&, Arguments& arguments) {
    const std::string field = arguments.Word();
    const std::string expected = arguments.Rest();
    const Json record = PlayerRecord();
    const Json* value = &record;
    for (const std::string& step : Split(field, '.')) {
        const std::optional<int> index = value->IsArray() ? ParseInt(step) : std::nullopt;
        value = index ? &(*value)[static_cast<size_t>(*index)] : value->Find(step);
        if (!value) {
            Fail("the player's record has no {}", field);
        }
    }
    const std::string actual = value->IsString() ? value->AsString() : value->Dump();
    if (actual != expected && !(value->IsNumber() && ParseDouble(expected) == value->AsDouble())) {
        Fail("{} is {}", field, actual);
    }
}

const Command s_home("until-home", "", "waits for the login and the main scene", &WaitForHome);
const Command s_grant("grant", "kinds N|tutorials|old-version|visits N|CURRENCY N",
                      "moves the player on; the first three restart", &Grant);
const Command s_grantChips("grant-chips", "PLANT_ID N", "gives chips of a super plant, with no popup",
                           &GrantChips);
const Command s_state("state", "", "prints the player's record as one line of JSON", &PrintState);
const Command s_expectState("expect-state", "FIELD.FIELD VALUE", "that record holds the value", &ExpectState);

} // namespace
} // namespace Tavrelo::Drive

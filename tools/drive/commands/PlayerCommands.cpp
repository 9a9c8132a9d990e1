/*
 * Commands that move the player on, hand out chips, and print or compare the player's record. The
 * comparisons work on the JSON made from the user model: expect-state follows a dotted path to one
 * value, while keep-state stores a whole record that expect-kept-state later compares with the
 * current one. Commands that change the player first wait for home.
 */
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
    // The frames give the next sheet time to come up before the loop looks for it.
    constexpr int FRAMES_BETWEEN_SHEETS = 10;
    Device::SimulatedSheets& sheets = Device::SimulatedSheets::Instance();
    // "Allow" is tried first, and a sheet without that choice is dismissed. The loop ends when
    // neither call finds anything to do.
    do {
        driver.Step(FRAMES_BETWEEN_SHEETS);
    } while (sheets.Choose("Allow") || sheets.Dismiss());
}

void Grant(Driver& driver, Arguments& arguments) {
    const std::string what = arguments.Word();
    // These two take no number, so none is read for them; every other grant needs one.
    const bool takesAmount = what != "tutorials" && what != "old-version";
    // True for "kinds", "tutorials" and "old-version", which therefore restart the game below.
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
    // The world stays null both for an unknown plant id and for a plant whose world the player
    // does not have, so one check covers both.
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
        // In an array a numeric step is an index; elsewhere it is a member name. The path "a.0.b"
        // takes member a, its element 0, and then that element's member b.
        const std::optional<int> index = value->IsArray() ? ParseInt(step) : std::nullopt;
        value = index ? &(*value)[static_cast<size_t>(*index)] : value->Find(step);
        if (!value) {
            Fail("the player's record has no {}", field);
        }
    }
    // Strings are compared without their JSON quotes, everything else as it is dumped.
    const std::string actual = value->IsString() ? value->AsString() : value->Dump();
    // Numbers may also match by value, so an expected "5.0" accepts a record that dumps 5.
    if (actual != expected && !(value->IsNumber() && ParseDouble(expected) == value->AsDouble())) {
        Fail("{} is {}", field, actual);
    }
}

// The record as the command "keep-state" saw it.
std::optional<Json>& KeptRecord() {
    // Empty until keep-state runs, which is how ExpectKeptState knows that there is nothing to
    // compare with.
    static std::optional<Json> record;
    return record;
}

void KeepState(Driver&, Arguments&) {
    KeptRecord() = PlayerRecord();
}

// Returns a copy without the member at the dotted path, rebuilding each object on the way down.
// From {"a":{"b":1,"c":2}} the path "a.b" leaves {"a":{"c":2}}. A path that leads nowhere changes
// nothing, and arrays are not entered.
Json Without(const Json& record, std::string_view path) {
    const size_t dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    const Json* member = record.IsObject() ? record.Find(first) : nullptr;
    if (!member) {
        return record;
    }
    Json changed = record;
    if (dot == std::string_view::npos) {
        changed.Remove(first);
    } else {
        changed.Set(first, Without(*member, path.substr(dot + 1)));
    }
    return changed;
}

// Where two records first differ, and how, or nothing.
std::optional<std::string> FirstDifference(const Json& kept, const Json* now, const std::string& path) {
    const auto below = [&path](const std::string& step) { return path.empty() ? step : path + "." + step; };
    // A null pointer means that the member is missing from the current record, as opposed to
    // holding a JSON null.
    if (!now) {
        return fmt::format("{} was {} and is absent", path, kept.Dump());
    }
    if (kept.IsObject() && now->IsObject()) {
        for (const auto& [name, value] : kept.GetMembers()) {
            if (auto difference = FirstDifference(value, now->Find(name), below(name))) {
                return difference;
            }
        }
        // The first loop has compared every kept member, so only names that are new in the current
        // record remain to be found.
        for (const auto& [name, value] : now->GetMembers()) {
            if (!kept.Has(name)) {
                return fmt::format("{} was absent and is {}", below(name), value.Dump());
            }
        }
        return std::nullopt;
    }
    // Arrays are walked only if their sizes match. Otherwise the indexes would not line up, and
    // the message below shows both arrays whole.
    if (kept.IsArray() && now->IsArray() && kept.Size() == now->Size()) {
        for (size_t index = 0; index < kept.Size(); ++index) {
            if (auto difference =
                    FirstDifference(kept[index], &(*now)[index], below(std::to_string(index)))) {
                return difference;
            }
        }
        return std::nullopt;
    }
    if (kept == *now) {
        return std::nullopt;
    }
    return fmt::format("{} was {} and is {}", path, kept.Dump(), now->Dump());
}

void ExpectKeptState(Driver&, Arguments& arguments) {
    if (!KeptRecord()) {
        Fail("no record was kept");
    }
    Json kept = *KeptRecord();
    Json now = PlayerRecord();
    // The listed fields are taken out of both records, so neither their values nor their absence
    // can count as a difference. Only copies are cut down, and the kept record can be compared
    // again.
    for (const std::string& field : Split(arguments.Rest(), ' ')) {
        kept = Without(kept, field);
        now = Without(now, field);
    }
    // The path starts empty, so top-level names are reported without a leading dot.
    if (const auto difference = FirstDifference(kept, &now, "")) {
        Fail("{}", *difference);
    }
}

const Command s_home("until-home", "", "waits for the login and the main scene", &WaitForHome);
const Command s_grant("grant", "kinds N|tutorials|old-version|visits N|CURRENCY N",
                      "moves the player on; the first three restart", &Grant);
const Command s_grantChips("grant-chips", "PLANT_ID N", "gives chips of a super plant, with no popup",
                           &GrantChips);
const Command s_state("state", "", "prints the player's record as one line of JSON", &PrintState);
const Command s_expectState("expect-state", "FIELD.FIELD VALUE", "that record holds the value", &ExpectState);
const Command s_keepState("keep-state", "", "remembers the player's record", &KeepState);
const Command s_expectKeptState("expect-kept-state", "[FIELD.FIELD...]",
                                "the record is as remembered, but for those fields", &ExpectKeptState);

} // namespace
} // namespace Tavrelo::Drive

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "server/Social.h"
#include "social/rules/SystemFriendDefines.h"

#include <algorithm>
#include <limits>

// How friends help each other: orders with their donations, and residents with their explorers.
namespace Tavrelo::Server {
namespace {

// The built-in friend as the game shows her, so that her gifts to an order bear the name of her row.
using BuiltIn = Game::SystemFriendDefines;

constexpr size_t MAX_SUB_ORDERS = 3;
constexpr size_t MAX_ORDER_BYTES = 8 << 10;
// The game draws a trip to a friend's resident from its explorers' table, between ten minutes and two hours;
// a shorter one would let a second account send explorers without end for the owner's wake-up pay.
constexpr int SHORTEST_TRIP_SECONDS = 600;
constexpr int LONGEST_TRIP_SECONDS = 7200;
// A resident falls asleep after three visits until its owner wakes it, and takes no more than three visits a
// day however often it is woken, so that explorers from a second account pay no more than friends could.
constexpr int VISITS_UNTIL_ASLEEP = 3;
constexpr int VISITS_A_DAY = 3;
constexpr std::int64_t DAY_MS = 24 * 3600 * 1000;
// The built-in friend gives one of the player's plants each eight hours.
constexpr int BUILT_IN_FRIEND_WAIT_SECONDS = static_cast<int>(BuiltIn::DefaultTimeDonateableSeconds);
// When the built-in friend may next give to the order, kept by the server with the order.
constexpr const char* BUILT_IN_FRIEND_DUE = "BuiltInFriendDue";
// An order that follows a finished one waits six hours before anyone may give to it; the game's clocks may
// be a minute ahead of the server's.
constexpr int NEXT_ORDER_WAIT_SECONDS = 21600;
constexpr std::int64_t CLOCK_SLACK_MS = 60 * 1000;
constexpr const char* OPENS_AT = "OpensAt";
// The visits that the last wake-up handed over, kept on each resident until the phone names that wake-up as
// paid, and the wake-up's id.
constexpr const char* HELD_VISITS = "heldVisits";
constexpr const char* HELD_WAKE = "heldWake";
// The field by which a phone names the last wake-up that it has paid, and the answer's id of a wake-up.
constexpr const char* LAST_PAID_FIELD = "lastWakeId";
constexpr const char* WAKE_ID = "wakeId";

std::int64_t Today() {
    return Clock::UtcNow().ToUnixMilliseconds() / DAY_MS;
}

int VisitsToday(const Json& resident) {
    return resident["day"].Int64Or(-1) == Today() ? resident["visitsThatDay"].IntOr() : 0;
}

// A resident as kept: what the game reads, and the visits of the day it was last visited.
Json Resident(std::int64_t returnTime, int sendTimes, int visitsToday) {
    return Json::Object({{"returnTime", returnTime},
                         {"sendTimes", sendTimes},
                         {"day", Today()},
                         {"visitsThatDay", visitsToday}});
}

Json ShownResident(const Json& resident) {
    const int sendTimes = resident["sendTimes"].IntOr();
    const bool asleep = sendTimes >= VISITS_UNTIL_ASLEEP || VisitsToday(resident) >= VISITS_A_DAY;
    return Json::Object({{"returnTime", resident["returnTime"].Int64Or()},
                         {"sendTimes", sendTimes},
                         {"status", asleep ? "sleep" : "awake"}});
}

Member BuiltInFriend() {
    return {.id = BuiltIn::DefaultNPCGameID,
            .statistics = Json::Object({{"userName", BuiltIn::DefaultNPCUserName},
                                        {"userProfileImage", BuiltIn::DefualtProfileImage}})};
}

bool IsOpen(const Json& subOrder) {
    return subOrder["MemberDonated"].IsNull();
}

// An order that anyone has given to is followed by one that waits, whether or not it was filled: the game
// sends a new order only in place of a finished one or of none, and an order sent again in place of its own
// part-filled copy would let its donors give the same plants again at once.
bool IsFollowedByWait(const Json& order) {
    return IsOrderFinished(order) || !std::ranges::all_of(order["SubOrders"].GetItems(), IsOpen);
}

Json PublishOrder(Call& call) {
    const Json order = call.request.JsonObject("socialOrder");
    const Json& subOrders = order["SubOrders"];
    const bool namesPlants = std::ranges::all_of(
        subOrders.GetItems(), [](const Json& sub) { return sub["PlantConfigId"].IsString(); });
    if (!subOrders.IsArray() || subOrders.Size() > MAX_SUB_ORDERS || !namesPlants ||
        order.Dump().size() > MAX_ORDER_BYTES) {
        throw ApiError(ErrorCode::MISSING_REQUIRED_PARAM, "The order is malformed.");
    }
    // Who gave a plant is the server's to write, as each donation comes.
    Json::Items open = subOrders.GetItems();
    for (Json& subOrder : open) {
        if (subOrder.Has("MemberDonated")) {
            subOrder.Set("MemberDonated", Json());
        }
    }
    // The waits of the built-in friend and of the next order go on from order to order, and only the server
    // sets them.
    const DateTime now = Clock::UtcNow();
    const Json& kept = call.caller.order[BUILT_IN_FRIEND_DUE];
    const std::int64_t due =
        kept.IsNull() ? now.AddSeconds(BUILT_IN_FRIEND_WAIT_SECONDS).ToUnixMilliseconds() : kept.Int64Or();
    const std::int64_t opensAt =
        std::max(call.caller.order[OPENS_AT].Int64Or(0),
                 (IsFollowedByWait(call.caller.order) ? now.AddSeconds(NEXT_ORDER_WAIT_SECONDS) : now)
                     .ToUnixMilliseconds());
    call.caller.order = order;
    call.caller.order.Set("SubOrders", Json::Array(std::move(open)));
    call.caller.order.Set(BUILT_IN_FRIEND_DUE, due);
    call.caller.order.Set(OPENS_AT, opensAt);
    call.store.Save(call.caller);
    return Json::Object();
}

Json Donate(Call& call) {
    const std::string ownerId = call.request.Required("friendId");
    const std::string plant = call.request.Required("plantConfigId");
    // The game donates to itself in the name of its built-in friend.
    const bool isBuiltIn = ownerId == call.caller.id;
    Member owner = isBuiltIn ? call.caller : FriendOfCaller(call, ownerId);
    const Member donor = isBuiltIn ? BuiltInFriend() : call.caller;

    const Json data = owner.order.IsObject() ? Json::Object({{"order", owner.order.Dump()}}) : Json();
    const std::int64_t now = Clock::UtcNow().ToUnixMilliseconds();
    // Answered as a plant that is no longer needed, on which the game starts her wait again.
    if (isBuiltIn && now < owner.order[BUILT_IN_FRIEND_DUE].Int64Or(0)) {
        throw ApiError(ErrorCode::DONATE_BY_ELSE, "The helper has given a plant not long ago.", data);
    }
    if (now + CLOCK_SLACK_MS < owner.order[OPENS_AT].Int64Or(0)) {
        throw ApiError(ErrorCode::DONATE_BY_ELSE, "That order is still waiting.", data);
    }
    Json::Items subOrders = owner.order["SubOrders"].GetItems();
    const auto wanted = std::ranges::find_if(
        subOrders, [&](const Json& sub) { return IsOpen(sub) && sub["PlantConfigId"] == plant; });
    if (wanted == subOrders.end()) {
        throw ApiError(ErrorCode::DONATE_BY_ELSE, "That plant is no longer needed.", data);
    }
    wanted->Set("MemberDonated",
                Json::Object({{"userName", ShownName(donor.statistics["userName"].StringOr())},
                              {"userProfileImage", donor.statistics["userProfileImage"].StringOr()},
                              {"id", donor.id}}));
    owner.order.Set("SubOrders", Json::Array(std::move(subOrders)));
    if (isBuiltIn) {
        owner.order.Set(BUILT_IN_FRIEND_DUE, now + BUILT_IN_FRIEND_WAIT_SECONDS * std::int64_t{1000});
    }
    call.store.Save(owner);
    Notify(call.store, owner.id, IsOrderFinished(owner.order) ? "completeOrder" : "donateOrder", donor);
    return Json::Object({{"order", owner.order.Dump()}});
}

Json SendExplorer(Call& call) {
    Member host = FriendOfCaller(call, call.request.Required("friendId"));
    const size_t index = call.request.Integer("residentId", 1, MAX_RESIDENTS) - 1;
    const int seconds = std::clamp(call.request.Integer("timeNeeded", 0, std::numeric_limits<int>::max()),
                                   SHORTEST_TRIP_SECONDS, LONGEST_TRIP_SECONDS);
    const Json resident = host.residents[index];
    const Json shown = ShownResident(resident);
    const DateTime now = Clock::UtcNow();
    if (!resident.IsObject() || shown["status"] != "awake" ||
        resident["returnTime"].Int64Or() > now.ToUnixMilliseconds()) {
        throw ApiError(ErrorCode::RESIDENT_UNAVAILABLE, "That resident is away or asleep.", shown);
    }
    Json::Items residents = host.residents.GetItems();
    Json visited = Resident(now.AddSeconds(seconds).ToUnixMilliseconds(), resident["sendTimes"].IntOr() + 1,
                            VisitsToday(resident) + 1);
    for (const char* held : {HELD_VISITS, HELD_WAKE}) {
        if (resident.Has(held)) {
            visited.Set(held, resident[held]);
        }
    }
    residents[index] = std::move(visited);
    host.residents = Json::Array(std::move(residents));
    call.store.Save(host);
    return ShownResident(host.residents[index]);
}

std::string HeldWake(const Json::Items& residents) {
    for (const Json& resident : residents) {
        if (resident[HELD_WAKE].IsString()) {
            return resident[HELD_WAKE].AsString();
        }
    }
    return {};
}

Json WakeAnswer(const Json::Items& answered, const std::string& wakeId) {
    Json answer = Json::Object({{"socialResidents", Json::Array(Json::Items(answered)).Dump()}});
    if (!wakeId.empty()) {
        answer.Set(WAKE_ID, wakeId);
    }
    return answer;
}

// Answers the visits handed over, since the game pays for them, with the residents' state before waking.
// The visits stay held until the phone names this wake-up as paid, so that an answer lost on the way loses
// no pay: until then each wake-up answers the held visits again under the same id, and the phone pays each
// id once. The visits that came meanwhile wait for the wake-up after. A phone that names nothing is of an
// older release: it is handed the visits that came since the last wake-up at once, as it always was, and
// the held ones stay with the wake-up that handed them over, which pays them once.
Json WakeResidents(Call& call) {
    const bool namesPaid = call.request.fields.contains(LAST_PAID_FIELD);
    Json::Items residents = call.caller.residents.GetItems();
    const std::string held = HeldWake(residents);
    if (!held.empty() && namesPaid && call.request.Optional(LAST_PAID_FIELD) != held) {
        Json::Items again;
        for (const Json& resident : residents) {
            again.push_back(ShownResident(resident).Set("sendTimes", resident[HELD_VISITS].IntOr()));
        }
        return WakeAnswer(again, held);
    }
    const std::string wakeId = namesPaid ? ReplaceAll(Random().NewGuid(), "-", "") : std::string();
    Json::Items handedOver;
    bool holdsVisits = false;
    for (Json& resident : residents) {
        const int visits = resident["sendTimes"].IntOr();
        handedOver.push_back(ShownResident(resident).Set("sendTimes", visits));
        resident.Set("sendTimes", 0);
        if (!namesPaid) {
            continue;
        }
        resident.Remove(HELD_VISITS);
        resident.Remove(HELD_WAKE);
        if (visits > 0) {
            resident.Set(HELD_VISITS, visits);
            holdsVisits = true;
        }
    }
    if (holdsVisits) {
        for (Json& resident : residents) {
            resident.Set(HELD_WAKE, wakeId);
        }
    }
    call.caller.residents = Json::Array(std::move(residents));
    call.store.Save(call.caller);
    return WakeAnswer(handedOver, holdsVisits ? wakeId : std::string());
}

} // namespace

void AddResidents(Member& member, int count) {
    while (std::ssize(member.residents.GetItems()) < count) {
        member.residents.Add(Resident(0, 0, 0));
    }
}

Json ShownResidents(const Json& residents) {
    Json shown = Json::Array();
    for (const Json& resident : residents.GetItems()) {
        shown.Add(ShownResident(resident));
    }
    return shown;
}

Json OwnResidents(const Json& residents) {
    Json shown = Json::Array();
    for (const Json& resident : residents.GetItems()) {
        shown.Add(ShownResident(resident).Set("sendTimes",
                                              resident["sendTimes"].IntOr() + resident[HELD_VISITS].IntOr()));
    }
    return shown;
}

bool IsOrderFinished(const Json& order) {
    return order["SubOrders"].IsArray() && std::ranges::none_of(order["SubOrders"].GetItems(), IsOpen);
}

std::vector<Route> HelpRoutes() {
    return {
        {"/social/updateSocialOrder", PublishOrder},
        {"/social/donateForSocialOrder", Donate},
        {"/social/requestResident", SendExplorer},
        {"/social/wakeUpResident", WakeResidents},
    };
}

} // namespace Tavrelo::Server

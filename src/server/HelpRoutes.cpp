#include "engine/core/Clock.h"
#include "server/Social.h"

#include <algorithm>
#include <limits>

// How friends help each other: orders with their donations, and residents with their explorers.
namespace Tavrelo::Server {
namespace {

constexpr size_t MAX_SUB_ORDERS = 3;
constexpr size_t MAX_ORDER_BYTES = 8 << 10;
// The game draws a trip to a friend's resident from its explorers' table, between ten minutes and two hours;
// a shorter one would let a second account send explorers without end for the owner's wake-up pay.
constexpr int SHORTEST_TRIP_SECONDS = 600;
constexpr int LONGEST_TRIP_SECONDS = 7200;
constexpr int VISITS_UNTIL_ASLEEP = 3;

Json Resident(std::int64_t returnTime, int sendTimes) {
    const char* status = sendTimes < VISITS_UNTIL_ASLEEP ? "awake" : "sleep";
    return Json::Object({{"returnTime", returnTime}, {"sendTimes", sendTimes}, {"status", status}});
}

Member BuiltInFriend() {
    return {.id = "0",
            .statistics = Json::Object({{"userName", "Granny Fern"}, {"userProfileImage", "bg_avatar_01"}})};
}

bool IsOpen(const Json& subOrder) {
    return subOrder["MemberDonated"].IsNull();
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
    call.caller.order = order;
    call.caller.order.Set("SubOrders", Json::Array(std::move(open)));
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

    Json::Items subOrders = owner.order["SubOrders"].GetItems();
    const auto wanted = std::ranges::find_if(
        subOrders, [&](const Json& sub) { return IsOpen(sub) && sub["PlantConfigId"] == plant; });
    if (wanted == subOrders.end()) {
        const Json data = owner.order.IsObject() ? Json::Object({{"order", owner.order.Dump()}}) : Json();
        throw ApiError(ErrorCode::DONATE_BY_ELSE, "That plant is no longer needed.", data);
    }
    wanted->Set("MemberDonated",
                Json::Object({{"userName", ShownName(donor.statistics["userName"].StringOr())},
                              {"userProfileImage", donor.statistics["userProfileImage"].StringOr()},
                              {"id", donor.id}}));
    owner.order.Set("SubOrders", Json::Array(std::move(subOrders)));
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
    const DateTime now = Clock::UtcNow();
    if (resident["status"] != "awake" || resident["returnTime"].Int64Or() > now.ToUnixMilliseconds()) {
        throw ApiError(ErrorCode::RESIDENT_UNAVAILABLE, "That resident is away or asleep.", resident);
    }
    Json::Items residents = host.residents.GetItems();
    residents[index] =
        Resident(now.AddSeconds(seconds).ToUnixMilliseconds(), resident["sendTimes"].IntOr() + 1);
    host.residents = Json::Array(std::move(residents));
    call.store.Save(host);
    return host.residents[index];
}

// Answers the residents as they were, since the game pays for their visits.
Json WakeResidents(Call& call) {
    const Json before = Json::Array(call.caller.residents.GetItems());
    call.caller.residents = Json::Array();
    for (const Json& resident : before.GetItems()) {
        call.caller.residents.Add(Resident(resident["returnTime"].Int64Or(), 0));
    }
    call.store.Save(call.caller);
    return Json::Object({{"socialResidents", before.Dump()}});
}

} // namespace

void AddResidents(Member& member, int count) {
    while (std::ssize(member.residents.GetItems()) < count) {
        member.residents.Add(Resident(0, 0));
    }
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

#pragma once

#include "server/Api.h"

// What the social paths share.
namespace Tavrelo::Server {

inline constexpr int MAX_RESIDENTS = 10;

// The part of a player's record that anyone may see.
Json PublicStatistics(const Json& record);
// A player's name as others see it: well-formed, without controls, and short.
std::string ShownName(std::string_view name);
// The members of a record that the statistics take.
std::span<const std::string_view> PublicKeys();
// A player as the lists of friends show them; the caller's own entry counts the visits not yet paid.
Json PlayerEntry(const Member& member, bool isOwn = false);

// Refuses unless the caller has added that player.
Member FriendOfCaller(Call& call, const std::string& friendId);

// Gives the member one resident for each world order up to this one.
void AddResidents(Member& member, int count);
// The residents as the game reads them, each awake or asleep as of now.
Json ShownResidents(const Json& residents);
// The player's own residents, counting also the visits that a wake-up handed over and the phone has not yet
// named as paid, so that the wake-up page shows what waking them will pay.
Json OwnResidents(const Json& residents);
bool IsOrderFinished(const Json& order);

// Tells a player what another has done: "addFriend", "donateOrder" or "completeOrder".
void Notify(Store& store, const std::string& recipient, const std::string& type, const Member& sender);
// Takes back the notes of that kind from that sender that no phone of the recipient has been sent yet.
void TakeBackNote(Store& store, const std::string& recipient, const std::string& type,
                  const std::string& sender);

} // namespace Tavrelo::Server

/*
 * Builds the list of input kinds that a round plays. Each kind joins a plan for the proxy, which
 * damages the answers on chosen paths at a given rate, to the scenario lines that the driver plays
 * meanwhile. The scenarios are put together from short lists of lines, and the play length sets
 * how long the monkey runs and, for some kinds, how often the game restarts. Main.cpp finds a kind
 * by its name and also chooses by that name which files to damage, so a name has to be the same in
 * both places. A kind's position in the list helps to choose its edition.
 */
#include "soak/inputs/InputCase.h"

#include <fmt/format.h>

namespace Tavrelo::Soak {
namespace {

const std::vector<std::string> BODY_FAULTS = {"flip", "cut", "nest", "swap", "drop-key", "garbage", "status"};
const std::vector<std::string> NETWORK_FAULTS = {"reset", "drop", "truncate", "stall"};

// Takes the first list by value so that it can grow in place, which lets calls nest:
// Joined(Joined(a, b), c) gives the lines of a, b and c in that order.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

ProxyPlan Damaging(std::vector<std::string> paths, double rate, std::vector<std::string> faults) {
    return ProxyPlan{.rate = rate, .paths = std::move(paths), .faults = std::move(faults)};
}

// The friends' page and its tabs, a visit and an explorer; any step may meet an alert instead.
std::vector<std::string> SocialPlay() {
    // The last two steps have no "try" before them, so whatever the tries ran into, the play must
    // be back home before the lines that follow this list.
    return {
        "try tap SocialBarButton",
        "try until row:Granny*/**/VisitButton",
        "try tap TabBar/item_1",
        "try wait 2s",
        "try tap TabBar/item_2",
        "try tap VisitButton",
        "try until exploreInfo",
        "try tap ButtonExplore",
        "try wait 2s",
        "try back",
        "try tap TabBar/item_2",
        "try tap row:Gardener/**/VisitButton",
        "try until exploreInfo",
        "try tap ButtonExplore",
        "try wait 2s",
        "try back",
        "try tap row:Gardener/**/ButtonDelete",
        "try wait 2s",
        "try back",
        "try back",
        "try tap InviteButton",
        "try tap InputIDField",
        "try type NOBODY",
        "try tap ButtonAdd",
        "try wait 2s",
        "back-to-home",
        "reach-home 10m",
    };
}

// Restarts(2) gives six lines; a count of 0 gives none.
std::vector<std::string> Restarts(int count) {
    std::vector<std::string> lines;
    for (int restart = 0; restart < count; ++restart) {
        lines.insert(lines.end(), {"restart", "reach-home 10m", "wait 5s"});
    }
    return lines;
}

} // namespace

std::vector<InputKind> InputKinds(PlayLength length) {
    const bool full = length == PlayLength::Full;
    // The monkey gets 4000 in a full round, 600 in a short one and 100 in a light one, which
    // Main.cpp asks for when the build it plays is itself the sanitize build.
    const std::string monkey = fmt::format("monkey {}", full                          ? 4000
                                                        : length == PlayLength::Short ? 600
                                                                                      : 100);
    const std::vector<std::string> garden = {"try garden fill", "try garden wither", "reach-home 10m"};
    // Stands at the end of each play that uses it. PlayBadInput asks for the state just before the
    // first line that starts with "monkey", so steps placed after these would no longer be covered
    // by that state.
    const std::vector<std::string> wander = {monkey, "reach-home 10m"};
    const std::vector<std::string> all = Joined(Joined(garden, SocialPlay()), wander);

    std::vector<InputKind> kinds;
    kinds.push_back({.name = "login",
                     .plan = Damaging({"/member/login"}, 0.5, BODY_FAULTS),
                     .play = Joined(Restarts(full ? 6 : 3), wander)});
    kinds.push_back({.name = "game-data",
                     .plan = Damaging({"/member/login"}, 0.6, BODY_FAULTS),
                     .play = Joined(Restarts(full ? 6 : 3), wander)});
    // back() is the kind just added, so this line has to stay directly below its push_back.
    // Without the focus this kind would differ from "login" only in its name and its rate.
    kinds.back().plan.focus = "gameData";
    kinds.push_back({.name = "member",
                     .plan = Damaging({"/member/", "/account/", "/util/getCountry"}, 0.5, BODY_FAULTS),
                     .play = Joined(Restarts(2), all)});
    kinds.push_back({.name = "friends",
                     .plan = Damaging({"/social/getFriends", "/social/addFriend", "/social/getRecommended",
                                       "/social/removeFriend"},
                                      0.6, BODY_FAULTS),
                     .play = Joined(SocialPlay(), Joined(Restarts(1), SocialPlay()))});
    kinds.push_back({.name = "friends-residents",
                     .plan = Damaging({"/social/getFriendsByGameId", "/member/login"}, 0.6, BODY_FAULTS),
                     .play = Joined(SocialPlay(), wander)});
    kinds.back().plan.focus = "socialResidents";
    kinds.push_back({.name = "orders",
                     .plan = Damaging({"/social/getFriendsOrders", "/social/updateSocialOrder",
                                       "/social/donateForSocialOrder"},
                                      0.6, BODY_FAULTS),
                     .play = Joined(SocialPlay(), all)});
    kinds.push_back({.name = "visits",
                     .plan = Damaging({"/social/getMemberPublicDataByGameId", "/social/requestResident",
                                       "/social/wakeUpResident"},
                                      0.6, BODY_FAULTS),
                     .play = Joined(SocialPlay(), SocialPlay())});
    kinds.push_back({.name = "messages",
                     .plan = Damaging({"/message/"}, 0.6, BODY_FAULTS),
                     .play = Joined(SocialPlay(), Joined(Restarts(1), SocialPlay()))});
    kinds.push_back({.name = "package-download",
                     .plan = Damaging({"/util/downloadFile"}, 0.8, BODY_FAULTS),
                     .play = Joined(Restarts(2), wander)});
    kinds.push_back(
        {.name = "everything", .plan = Damaging({}, 0.2, BODY_FAULTS), .play = Joined(Restarts(2), all)});
    kinds.push_back({.name = "slow",
                     .plan = Damaging({}, full ? 0.4 : 0.15, {"delay", "slow"}),
                     .play = Joined(Restarts(1), all)});
    kinds.back().plan.delaySeconds = full ? 3 : 0.3;
    kinds.push_back(
        {.name = "drops", .plan = Damaging({}, 0.3, NETWORK_FAULTS), .play = Joined(Restarts(2), all)});
    // PlayBadInput adds this time to the watchdog's patience for the stalls that the proxy counts,
    // so that long stalls alone do not make a run look hung.
    kinds.back().plan.stallSeconds = full ? 65 : 2;
    // Needs no plan: the damage is the death of the server, which PlayBadInput times by counting
    // requests.
    kinds.push_back({.name = "dies", .serverDies = true, .play = Joined(Restarts(2), all)});

    kinds.push_back(
        {.name = "steps",
         .play = Joined({"walk 700", "away 1d", "reach-home 10m", "walk 20", "away 8h", "reach-home 10m"},
                        Joined(garden, wander))});
    kinds.push_back({.name = "fitbit",
                     .plan = Damaging({}, 0.6, Joined(BODY_FAULTS, {"reset", "truncate"})),
                     .fromFitbit = true,
                     .play = Joined({"sign-in-fitbit soak-token", "away 1d", "reach-home 10m", "away 2d",
                                     "reach-home 10m", "walk 100", "away 8h", "reach-home 10m"},
                                    Joined(Restarts(1), Joined(garden, wander)))});
    // The save itself is damaged here, so with keepsProgress false LostSave asks only that the
    // player's Id is unchanged.
    kinds.push_back({.name = "save-db", .play = Joined(Restarts(1), wander), .keepsProgress = false});
    kinds.push_back({.name = "game-tables", .play = Joined(Restarts(1), Joined(garden, wander))});
    kinds.push_back({.name = "save-json", .play = Joined(Restarts(1), wander), .keepsProgress = false});
    // The player hears once what became of their file, and the game carries on. A sheet of the phone may
    // stand above the alert.
    const auto told = [](const std::string& title) {
        return std::vector<std::string>{"until key:" + title, "wait 3s", "answer-sheets",
                                        "tap key:alert.ruby.okay"};
    };
    const std::vector<std::string> toldOfRestore = told("alert.restored.title");
    // The alert has to come once and must not be there again two minutes later. PlayBadInput
    // announces the expected error to the driver twice, for this play and for the clean start
    // after it.
    kinds.push_back(
        {.name = "save-read-only",
         .expectedErrors = {"*The save failed*"},
         .play = Joined(told("alert.savefailed.title"),
                        Joined({"wait 2m", "expect-no key:alert.savefailed.title"}, Restarts(1)))});
    kinds.push_back({.name = "save-replaced",
                     .play = Joined(toldOfRestore, Joined(Restarts(1), wander)),
                     .keepsProgress = false});
    kinds.push_back({.name = "keystore-file", .play = Joined(Restarts(1), wander)});
    kinds.push_back({.name = "links", .play = wander});
    // Every avatar of the friends' answers is a small file of a huge picture, or of one that is slow to
    // decode.
    kinds.push_back({.name = "avatars",
                     .plan = Damaging({"/social/", "/message/"}, 1, {"avatar"}),
                     .play = Joined(SocialPlay(), SocialPlay()),
                     .mostMegabytes = 400,
                     .mostSeconds = 30});
    kinds.push_back(
        {.name = "packages", .expectedErrors = {"Script error: *"}, .play = Joined(Restarts(3), wander)});
    return kinds;
}

} // namespace Tavrelo::Soak

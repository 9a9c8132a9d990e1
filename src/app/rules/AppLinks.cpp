/*
 * Turns links and watch messages into changes of game state. An add-friend link is stored as an
 * id, a flag and a bit in m_focusStepMask, and is acted on only once the focus bit is there too,
 * so link and focus may come in either order. Watch messages are parsed as JSON and sent on by
 * their ActionType, either to the pedometer or to the pack lists in AppModel, which
 * TotalLuckPacksCount later sums.
 */
#include "app/rules/AppLinks.h"

#include "app/rules/Analytics.h"
#include "app/rules/AppContext.h"
#include "app/rules/AppModel.h"
#include "app/rules/AppRoutines.h"
#include "energy/rules/FitbitFuncs.h"
#include "energy/rules/PedometerManagerWrapper.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/UIManager.h"
#include "state/rules/Player.h"

#include <cmath>
#include <set>

namespace Tavrelo::Game {
namespace {

constexpr std::string_view ADD_FRIEND_LINK = "lumfern://addFriend";
constexpr int SOCIAL_FRIENDS_TAB = 1;

void OpenFriendsTab() {
    UIManager::Instance().OpenUI(UIType::SocialCanvas, {{"tagIndex", SOCIAL_FRIENDS_TAB}},
                                 AssetSourceType::AssetBundle, "prefab_social", "SocialCanvas");
}

// An opened pack is remembered only for as long as the watch still reports it. A pack that the message
// names twice is offered once, as it is paid once.
void ReplaceLuckyPacks(const Json& packsByLevel, AppModel& model) {
    // Cleared before the check, so a value that is not an object leaves no packs on offer but
    // keeps the list of opened ones.
    model.luckyPacksFromAppleWatch.clear();
    if (!packsByLevel.IsObject()) {
        return;
    }
    std::vector<std::string> stillReported;
    std::set<std::string> offered;
    for (const auto& [key, packs] : packsByLevel.GetMembers()) {
        const std::optional<int> level = ParseInt(key);
        if (!level) {
            return;
        }
        std::vector<LuckyPackModel>& unopened = model.luckyPacksFromAppleWatch[*level];
        for (const Json& pack : packs.GetItems()) {
            const std::string uuid = pack["uuid"].StringOr();
            // The set spans all levels, so a uuid listed under two of them stays with the one read
            // first.
            if (!offered.insert(uuid).second) {
                continue;
            }
            // With a and b opened and b and c reported, c is offered, b stays remembered and a is
            // forgotten.
            if (std::ranges::count(model.OpenedLuckyPackUUIDs, uuid) > 0) {
                stillReported.push_back(uuid);
            } else {
                unopened.push_back({uuid, static_cast<RewardType>(pack["rewardType"].IntOr()),
                                    pack["level"].IntOr(), pack["energyCount"].IntOr()});
            }
        }
    }
    model.OpenedLuckyPackUUIDs = std::move(stillReported);
}

// A count below zero would take steps away, and one without end would fill the container at once.
bool IsStepCount(const Json& count) {
    // The type is tested before AsDouble reads the value. NaN and infinity are refused, while zero
    // passes.
    return count.IsNumber() && std::isfinite(count.AsDouble()) && count.AsDouble() >= 0;
}

} // namespace

void AppLinks::OnOpenURL(const std::string& link) {
    if (Contains(link, ADD_FRIEND_LINK)) {
        const auto fields = ParseQueryString(ReplaceAll(link, ADD_FRIEND_LINK, ""));
        const auto id = std::ranges::find_if(fields, [](const auto& field) { return field.first == "id"; });
        if (id != fields.end() && !id->second.empty()) {
            OnOpenURLFromSharedLink(id->second);
        }
    }
    if (Contains(link, AppContext::FITBIT_CALLBACK_URL) && HasPlayer()) {
        FitbitFuncs::Instance().OnSignInLink(link);
    }
}

// A second link that comes before the first is acted on replaces its id. The state is set before
// the call, as that call reads it.
void AppLinks::OnOpenURLFromSharedLink(const std::string& shortId) {
    m_sharedLinkFriendID = shortId;
    isRequestAddFriendTrigger = true;
    m_focusStepMask |= OnSharedLinkCall;
    OnAddShareFriendFromLink();
}

void AppLinks::OnAddShareFriendFromLink() {
    const bool isLoading =
        AppContext::Instance().isRelaunch || Scene::ActiveName() == AppContext::LOADING_SCENE;
    // Returning here keeps the mask, the id and the flag, so a later call can still serve the
    // link. The mask must be exactly 17, which is 1 for focus plus 16 for the link.
    if (m_focusStepMask != OnFocuasAndSharedLink || isLoading || !HasPlayer()) {
        return;
    }
    m_focusStepMask = 0;
    // The exchange comes first, so a player's own link also uses up the request.
    if (std::exchange(isRequestAddFriendTrigger, false) &&
        m_sharedLinkFriendID != Player().GetUserModel().shortId) {
        AppContext::Instance().RequestAddFriendByShortID(m_sharedLinkFriendID);
        RunOnAppAfter(NextFrame(), &OpenFriendsTab);
    }
    Analytics::LogEvent("friends_added", {{"method", "link"}});
}

void AppLinks::OnWatchSessionDidReceiveMessage(const std::string& json) {
    // Text that cannot be parsed becomes an empty value, which matches neither action.
    const Json message = Json::TryParse(json).value_or(Json());
    const std::string action = message["ActionType"].StringOr();
    // A count that arrives without a player is dropped, not kept for later.
    if (action == "QueryWatchStepsFinished" && IsStepCount(message["StepsCount"]) && HasPlayer()) {
        PedometerManagerWrapper::HandleQueryPedometerSuccess(message["StepsCount"].AsDouble());
    } else if (action == "UpdateMessage") {
        ReplaceLuckyPacks(message["LuckyPacks"], AppContext::Instance().appModel());
    }
}

void AppLinks::OnWatchSessionDidReceiveApplicationContext(const std::string& json) {
    OnWatchSessionDidReceiveMessage(json);
}

void AppLinks::OnWatchSessionActivationDidComplete(const std::string& state) {
    Log::Info("The watch's session is active: {}", state);
}

int AppLinks::TotalLuckPacksCount() const {
    int count = 0;
    for (const auto& [level, packs] : AppContext::Instance().appModel().luckyPacksFromAppleWatch) {
        count += static_cast<int>(packs.size());
    }
    return count;
}

std::vector<std::pair<std::string, std::string>> AppLinks::ParseQueryString(std::string_view text) {
    // Without a question mark the whole text is read as fields.
    if (const std::size_t mark = text.find('?'); mark != std::string_view::npos) {
        text.remove_prefix(mark + 1);
    }
    std::vector<std::pair<std::string, std::string>> fields;
    for (const std::string& piece : Split(text, '&')) {
        const std::vector<std::string> parts = Split(piece, '=');
        // "id=ab12" gives id and ab12, while a bare "id" gives an empty value.
        fields.emplace_back(parts.front(), parts.size() == 2 ? parts.back() : "");
    }
    return fields;
}

} // namespace Tavrelo::Game

/*
 * Turns answers to social requests into messages and into lists of bounded length. The Report
 * overloads pass on the outcome with its error fields, while Entries and IsRefusedWith check an
 * answer's shape before a handler reads its data.
 */
#include "social/rules/SocialAnswer.h"

#include "engine/core/Log.h"
#include "framework/LogUtil.h"

namespace Tavrelo::Game::SocialAnswer {

void Report(MessageType type, const APIResponse& response, Params values) {
    values.Add("errorCode", response.errorCode);
    values.Add("errorMessage", response.errorMessage);
    Send(type, std::move(values));
}

void Report(const APIResponse& response, MessageType success, MessageType failure) {
    Report(response.isSuccess ? success : failure, response);
}

// Entries that are no objects do not use up the limit. With five items, one of them a string, and
// a limit of 3, three objects are returned, one skip is logged and the warning speaks of 4
// entries.
std::vector<Json> Entries(const APIResponse& response, std::string_view key, size_t most) {
    if (!response.isSuccess) {
        return {};
    }
    const std::vector<Json>& items = response.data[key].GetItems();
    std::vector<Json> entries;
    entries.reserve(std::min(items.size(), most));
    size_t skipped = 0;
    for (const Json& item : items) {
        if (!item.IsObject()) {
            ++skipped;
        } else if (entries.size() < most) {
            entries.push_back(item);
        }
    }
    if (skipped > 0) {
        LogUtil::Log(SectionFlags::Social, fmt::format("Skipped entries of \"{}\" that are no objects", key));
    }
    if (items.size() - skipped > entries.size()) {
        Log::Warning("The server sent {} entries of \"{}\", of which the first {} are taken",
                     items.size() - skipped, key, most);
    }
    return entries;
}

bool IsRefusedWith(const APIResponse& response, int errorCode) {
    return !response.isSuccess && response.errorCode == errorCode && response.data.IsObject();
}

} // namespace Tavrelo::Game::SocialAnswer

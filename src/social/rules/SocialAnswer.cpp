#include "social/rules/SocialAnswer.h"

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

std::vector<Json> Entries(const APIResponse& response, std::string_view key) {
    if (!response.isSuccess) {
        return {};
    }
    std::vector<Json> entries = response.data[key].GetItems();
    if (std::erase_if(entries, std::not_fn(&Json::IsObject)) > 0) {
        LogUtil::Log(SectionFlags::Social, fmt::format("Skipped entries of \"{}\" that are no objects", key));
    }
    return entries;
}

bool IsRefusedWith(const APIResponse& response, int errorCode) {
    return !response.isSuccess && response.errorCode == errorCode && response.data.IsObject();
}

} // namespace Tavrelo::Game::SocialAnswer

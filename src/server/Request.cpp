/*
 * Turns the text fields of a call into checked values and builds the envelopes for success and
 * refusal. Required, Flag and Integer all read through Optional, so its size limit holds for them
 * too, while the JSON readers look the field up themselves and take longer text. Each reader
 * refuses by throwing what BadField makes, so a missing field and a malformed one give the same
 * answer.
 */
#include "server/Request.h"

#include "engine/core/Strings.h"

namespace Tavrelo::Server {
namespace {

constexpr size_t MAX_LIST_ITEMS = 5000;

ApiError BadField(const std::string& name) {
    return {ErrorCode::MISSING_REQUIRED_PARAM,
            fmt::format("The field \"{}\" is missing or malformed.", name)};
}

// A missing field and unreadable text both become a default Json, so callers need only check the
// type.
Json ParseField(const Request& request, const std::string& name) {
    const auto found = request.fields.find(name);
    return found == request.fields.end() ? Json() : Json::TryParse(found->second).value_or(Json());
}

} // namespace

Json ApiError::Envelope() const {
    return Json::Object(
        {{"isSuccess", false}, {"errorCode", ToInt(m_code)}, {"errorMessage", what()}, {"data", m_data}});
}

// No ErrorCode has the value 0.
Json SuccessEnvelope(Json data) {
    // This server cannot tell where a player is.
    return Json::Object({{"isSuccess", true},
                         {"errorCode", 0},
                         {"errorMessage", "Success"},
                         {"data", std::move(data)},
                         {"country", ""}});
}

std::string TimeText(DateTime utc) {
    return utc.ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::string Request::Required(const std::string& name) const {
    std::string value = Optional(name);
    if (value.empty()) {
        throw BadField(name);
    }
    return value;
}

// A missing field reads as empty, which is why Required refuses both alike. The limit counts
// bytes: 1024 pass, 1025 throw.
std::string Request::Optional(const std::string& name) const {
    const auto found = fields.find(name);
    if (found != fields.end() && found->second.size() > MAX_SHORT_FIELD_BYTES) {
        throw BadField(name);
    }
    return found == fields.end() ? "" : found->second;
}

// Case is ignored: "TRUE" is true, but "1" is refused.
bool Request::Flag(const std::string& name) const {
    const std::string value = ToLower(Required(name));
    if (value != "true" && value != "false") {
        throw BadField(name);
    }
    return value == "true";
}

// Both bounds are allowed: with 1 and 5, "5" passes and "6" throws.
int Request::Integer(const std::string& name, int min, int max) const {
    const std::optional<int> value = ParseInt(Required(name));
    if (!value || *value < min || *value > max) {
        throw BadField(name);
    }
    return *value;
}

Json Request::JsonObject(const std::string& name) const {
    Json object = ParseField(*this, name);
    if (!object.IsObject()) {
        throw BadField(name);
    }
    return object;
}

Json Request::JsonObject(const std::string& name, std::span<const std::string_view> members,
                         bool& isAsSent) const {
    // Set first, since a missing field never reaches ParseMembers.
    isAsSent = false;
    const auto found = fields.find(name);
    // A parse error is swallowed here to end in the same BadField as a value that is no object.
    try {
        if (Json object =
                found == fields.end() ? Json() : Json::ParseMembers(found->second, members, isAsSent);
            object.IsObject()) {
            return object;
        }
    } catch (const JsonError&) {
    }
    throw BadField(name);
}

std::vector<std::string> Request::TextList(const std::string& name) const {
    const Json list = ParseField(*this, name);
    // One item that is not a string refuses the whole list; an empty array passes.
    if (!list.IsArray() || list.Size() > MAX_LIST_ITEMS ||
        !std::ranges::all_of(list.GetItems(), &Json::IsString)) {
        throw BadField(name);
    }
    std::vector<std::string> texts;
    std::ranges::transform(list.GetItems(), std::back_inserter(texts), &Json::AsString);
    return texts;
}

} // namespace Tavrelo::Server

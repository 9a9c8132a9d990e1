#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <map>

namespace Tavrelo::Server {

enum class ErrorCode {
    MISSING_REQUIRED_PARAM = 1,
    SERVER_ERROR = 503,
    MEMBER_NOT_EXIST = 1001,
    SERVER_MEMBER_IS_NEWER = 1002,
    AUTH_INVALID_TOKEN = 2001,
    AUTH_UNAUTHORIZED = 2002,
    ACCOUNT_EXIST = 3001,
    // The request did not prove that the caller holds the account.
    ACCOUNT_UNPROVEN = 3003,
    FRIEND_ALREADY_EXIST = 4001,
    DONATE_BY_ELSE = 4002,
    RESIDENT_UNAVAILABLE = 4003,
    FRIEND_IS_SELF = 4004,
    FRIEND_LIST_FULL = 4005,
};

// A refusal. Throwing it undoes whatever the request has written. The game may show the message.
class ApiError : public std::runtime_error {
public:
    ApiError(ErrorCode code, const std::string& message, Json data = {})
        : std::runtime_error(message), m_code(code), m_data(std::move(data)) {}

    Json Envelope() const;

private:
    ErrorCode m_code;
    Json m_data;
};

Json SuccessEnvelope(Json data);

// UTC with "Z", as every answer writes a time.
std::string TimeText(DateTime utc);

// One call of the API. Its readers refuse a field that is missing, too long or of the wrong form.
struct Request {
    static constexpr size_t MAX_SHORT_FIELD_BYTES = 1024;

    std::string path;
    std::map<std::string, std::string> fields;
    std::string token;
    std::string language;
    std::string body;

    std::string Required(const std::string& name) const;
    std::string Optional(const std::string& name) const;
    bool Flag(const std::string& name) const;
    int Integer(const std::string& name, int min, int max) const;
    Json JsonObject(const std::string& name) const;
    // Only the members named, for a large object; also tells whether Dump() would give back the field's very
    // text, were the whole object read.
    Json JsonObject(const std::string& name, std::span<const std::string_view> members, bool& isAsSent) const;
    std::vector<std::string> TextList(const std::string& name) const;
};

} // namespace Tavrelo::Server

/*
 * Sends one text to the translation service and leaves the result in TargetText. Translate clears
 * the old result and starts the routine, which posts the request, waits for the callback and ends
 * a frame later. ReadAnswer sets TargetText only when the answer has the expected nesting, so a
 * failure of any kind leaves it without a value.
 */
#include "framework/GoogleTranslate.h"

#include "device/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/HttpClient.h"

namespace Tavrelo::Localization {
namespace {

HttpFields TranslationQuery(const std::string& sourceLanguage, const std::string& targetLanguage) {
    HttpFields query{{"client", "t"}};
    // The key "dt" is repeated for each detail, so the fields have to stay a list of pairs; a map
    // would keep just one.
    for (const char* detail : {"bd", "ex", "ld", "md", "qca", "rw", "rm", "ss", "t", "at"}) {
        query.emplace_back("dt", detail);
    }
    query.insert(query.end(), {{"ie", "UTF-8"},
                               {"oe", "UTF-8"},
                               {"source", "bh"},
                               {"ssel", "0"},
                               {"tsel", "0"},
                               {"kc", "1"},
                               {"tk", Device::Settings::Current().Key("translateToken")},
                               {"sl", sourceLanguage},
                               {"tl", targetLanguage},
                               {"hl", targetLanguage}});
    return query;
}

} // namespace

RoutineHandle GoogleTranslate::Translate(std::string sourceText, std::string sourceLanguage,
                                         std::string targetLanguage) {
    // Cleared before the routine starts, so a caller cannot take the previous translation for the
    // new one.
    TargetText.reset();
    return StartRoutine(
        DoTranslate(std::move(sourceText), std::move(sourceLanguage), std::move(targetLanguage)));
}

Routine GoogleTranslate::DoTranslate(std::string sourceText, std::string sourceLanguage,
                                     std::string targetLanguage) {
    const std::string host = Device::Settings::Current().Host("translate");
    if (host.empty()) {
        co_return;
    }
    HttpRequest request{
        .url = host + "/translate_a/single" + ToQueryString(TranslationQuery(sourceLanguage, targetLanguage)),
        .method = HttpMethod::Post,
        .headers = {{"User-Agent", "Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)"}},
        .form = {{"q", sourceText}},
    };
    // The callback and the waiting routine share ownership of the flag, so it stays valid for
    // whichever of them lasts longer.
    const auto hasEnded = std::make_shared<bool>(false);
    HttpClient::Instance().Send(*this, std::move(request), [this, hasEnded](const HttpResponse* response) {
        *hasEnded = true;
        if (response) {
            ReadAnswer(*response);
        }
    });
    // The callback also raises the flag when there is no response, so a failed request ends the
    // wait too.
    co_await Until([hasEnded] { return *hasEnded; });
    co_await NextFrame();
}

void GoogleTranslate::ReadAnswer(const HttpResponse& response) {
    // A body that is no JSON becomes a default value, which the format check then turns away.
    const Json answer = Json::TryParse(response.body).value_or(Json());
    if (!IsValidJSONFormat(answer)) {
        return;
    }
    // For [[["Hallo","Hello"]]] this picks "Hallo". An element that is not a string is kept as its
    // JSON text.
    const Json& translation = answer[0][0][0];
    TargetText = translation.IsString() ? translation.AsString() : translation.Dump();
    Log::Info("Translation answer {}", response.body);
    Log::Info("Translated to {}", *TargetText);
}

// The answer lists sentences, each an array that begins with its translation.
bool GoogleTranslate::IsValidJSONFormat(const Json& json) {
    const auto hasItems = [](const Json& value) { return value.IsArray() && value.Size() > 0; };
    // The order matters: each level is indexed only after the one around it proved to be an array
    // with items.
    return hasItems(json) && hasItems(json[0]) && hasItems(json[0][0]);
}

std::string GoogleTranslate::ToQueryString(const HttpFields& parameters) {
    std::string query = "?";
    for (const auto& [key, value] : parameters) {
        // The query holds just "?" before the first pair, so a=1 and b=2 give "?a=1&b=2".
        query += fmt::format("{}{}={}", query.size() > 1 ? "&" : "", FormEncode(key), FormEncode(value));
    }
    return query;
}

} // namespace Tavrelo::Localization

#pragma once

#include "engine/core/Json.h"
#include "engine/net/HttpRequest.h"
#include "framework/MonoSingleton.h"

#include <optional>
#include <string>

namespace Tavrelo::Localization {

// Translates a text through the web service at the host "translate". The result is left in TargetText.
class GoogleTranslate : public Framework::MonoSingleton<GoogleTranslate> {
public:
    // The languages are abbreviations such as "en". The routine ends once the answer has been read.
    RoutineHandle Translate(std::string sourceText, std::string sourceLanguage, std::string targetLanguage);

    static bool IsValidJSONFormat(const Json& json);
    static std::string ToQueryString(const HttpFields& parameters);

    // None while a translation is under way, and after one that failed.
    std::optional<std::string> TargetText;

private:
    Routine DoTranslate(std::string sourceText, std::string sourceLanguage, std::string targetLanguage);
    void ReadAnswer(const HttpResponse& response);
};

} // namespace Tavrelo::Localization

/*
 * Plays the part of Facebook with simulated accounts. The phone memory keeps the signed-in
 * person's name, and the id, profile and friends are derived from it at each call. Init has to
 * complete before IsLoggedIn, and with it Query, recognises a person remembered from an earlier
 * run. Logins and shares are answered from sheets.
 */
#include "device/Facebook.h"

#include "device/SimulatedSheets.h"
#include "device/desktop/PhoneLanguage.h"
#include "device/desktop/SimulatedAccounts.h"
#include "device/desktop/StandInFiles.h"
#include "engine/core/Json.h"
#include "engine/storage/Preferences.h"

namespace Tavrelo::Device {
namespace {

constexpr const char* FACEBOOK_PERSON = "facebook.person";

// The simulated people are all friends with each other, and none has a picture.
class DesktopFacebook : public Facebook {
public:
    void Init(std::function<void()> onInitialized) override {
        // The flag is set within the posted answer, just before the callback, so IsInitialized
        // stays false until the game is about to be told.
        PostAnswer([=, this] {
            m_isInitialized = true;
            onInitialized();
        });
    }

    bool IsInitialized() override { return m_isInitialized; }
    void ActivateApp() override { AppendToJournal("facebook.log", "app_activated"); }

    void LogIn(const std::vector<std::string>&, ResultHandler onResult) override {
        // An account whose credential cannot be kept on the desktop fails, as the other services' do.
        ShowSignInSheet("Facebook", [=](const std::string& person, bool cancelled) {
            const bool isSignedIn = !SimulatedAccountId("facebook", person).empty();
            // A failed or cancelled sign-in stores an empty name, which also drops whoever was
            // signed in before.
            PhoneMemory().SetString(FACEBOOK_PERSON, isSignedIn ? person : "");
            // The error text is left empty on a cancelled sheet, so that the game can tell a
            // change of mind from an account that yielded no id.
            onResult({!isSignedIn && !cancelled ? "The sign-in failed" : "", cancelled});
        });
    }

    void LogOut() override { PhoneMemory().DeleteKey(FACEBOOK_PERSON); }
    bool IsLoggedIn() override { return m_isInitialized && !Person().empty(); }
    std::string UserId() override { return SimulatedAccountId("facebook", Person()); }

    void Query(const std::string& query, ResultHandler onResult) override {
        // The answer is worked out at the call and only its delivery is posted, so a logout in
        // between does not change the result.
        PostAnswer([=, result = AnswerQuery(query)] { onResult(result); });
    }

    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   ResultHandler onResult) override {
        const auto post = [=] {
            AppendToJournal("shared.log", fmt::format("{} {}", description, link));
            onResult({});
        };
        SimulatedSheets::Instance().Show(
            {.title = "Share on Facebook",
             .lines = {title, description, link},
             .outcomes = {{"Post", post, InPhoneLanguage("Post")},
                          {"Fail", [=] { onResult({"The post failed"}); }, InPhoneLanguage("Fail")},
                          {"Cancel", [=] { onResult({.cancelled = true}); }, InPhoneLanguage("Cancel")}},
             .heading = InPhoneLanguage("Share on Facebook")});
    }

private:
    static std::string Person() { return PhoneMemory().GetString(FACEBOOK_PERSON); }

    static Json Profile(std::string_view person) {
        return Json::Object({{"id", SimulatedAccountId("facebook", person)}, {"name", person}});
    }

    FacebookResult AnswerQuery(const std::string& query) {
        if (!IsLoggedIn()) {
            return {"Nobody is signed in"};
        }
        // The question mark keeps "/me/friends" out of this branch. The fields listed after it are
        // not looked at: the profile is always the id and the name.
        if (query.starts_with("/me?")) {
            return {.rawResult = Profile(Person()).Dump()};
        }
        if (!query.starts_with("/me/friends")) {
            return {"The simulated account has no such data"};
        }
        Json friends = Json::Array();
        // Leaves out the signed-in person: with A, B and C simulated and B signed in, "data" holds
        // A and C.
        for (const std::string_view person : SIMULATED_PEOPLE) {
            if (person != Person()) {
                friends.Add(Profile(person));
            }
        }
        return {.rawResult = Json::Object({{"data", friends}}).Dump()};
    }

    bool m_isInitialized = false;
};

} // namespace

std::unique_ptr<Facebook> Facebook::Create() {
    return std::make_unique<DesktopFacebook>();
}

} // namespace Tavrelo::Device

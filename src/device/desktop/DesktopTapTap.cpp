/*
 * Stands in for TapTap on a desktop, answering the sign-in and the gate check from simulated
 * sheets or from the settings. InitSdk stores the listener that StartupAntiAddiction and Login
 * copy into their callbacks, so it has to be called before either of them. Each gate path ends in
 * a closure from GateAnswer, which first tells the game the code and then shows the player a
 * notice for the codes that need one.
 */
#include "device/TapTap.h"

#include "device/Settings.h"
#include "device/SimulatedSheets.h"
#include "device/desktop/PhoneLanguage.h"
#include "device/desktop/SimulatedAccounts.h"
#include "engine/core/Strings.h"

namespace Tavrelo::Device {
namespace {

constexpr int GATE_PASSED = 500;
constexpr int GATE_NEEDS_REAL_NAME = 9002;
constexpr int GATE_TIME_IS_UP = 1050;

// The gate lets everyone in, unless the answer "gate" is set to another code or to "ask".
class DesktopTapTap : public TapTap {
public:
    void InitSdk(Listener listener) override { m_listener = std::move(listener); }

    void StartupAntiAddiction(const std::string& playerId) override {
        const std::string answer = Settings::Current().Answer("gate");
        if (answer != "ask") {
            // "1050" goes to the game as 1050 and brings up the notice. Text that is not a number
            // becomes 0 through atoi, which counts as a refusal too.
            PostAnswer(GateAnswer(answer.empty() ? GATE_PASSED : std::atoi(answer.c_str())));
            return;
        }
        SimulatedSheets::Instance().Show(
            {.title = "Real-name check",
             .lines = {ReplaceAll(InPhoneLanguage("Player {0}"), "{0}", playerId)},
             .outcomes = {{"May play", GateAnswer(GATE_PASSED), InPhoneLanguage("May play")},
                          {"Play time is up", GateAnswer(GATE_TIME_IS_UP),
                           InPhoneLanguage("Play time is up")},
                          {"Not verified", GateAnswer(GATE_NEEDS_REAL_NAME),
                           InPhoneLanguage("Not verified")}},
             .heading = InPhoneLanguage("Real-name check")});
    }

    void Login() override {
        ShowSignInSheet("TapTap", [listener = m_listener](const std::string& person, bool cancelled) {
            const std::string openId = SimulatedAccountId("taptap", person);
            if (openId.empty()) {
                // The id is also empty when a person was chosen but their key could not be had;
                // cancelled is false then, so the game hears "failed".
                listener.onLoginFailed(cancelled ? "cancelled" : "failed");
            } else {
                listener.onLoginSuccess(openId);
            }
        });
    }

    // Every sign-in asks for the account anew, so there is no session to end.
    void Logout() override {}

private:
    std::function<void()> GateAnswer(int code) const {
        // The listener is copied, so the closure does not depend on this object still being there
        // when a button is pressed.
        return [code, listener = m_listener] {
            // Doubled braces are literal ones in fmt, so 500 gives {"code":500,"extras":""}.
            listener.onGateAnswer(fmt::format(R"({{"code":{},"extras":""}})", code));
            if (code != GATE_PASSED && code != GATE_NEEDS_REAL_NAME) {
                ShowRefusal(code);
            }
        };
    }

    // The service tells the player itself why it keeps them out; the game only hears the code.
    static void ShowRefusal(int code) {
        const std::string reason =
            code == GATE_TIME_IS_UP
                ? InPhoneLanguage("You have played as long as you may today. Come back tomorrow.")
                : ReplaceAll(InPhoneLanguage("The real-name service did not let you in (code {0})."), "{0}",
                             std::to_string(code));
        SimulatedSheets::Instance().Show({.title = "Real-name notice",
                                          .lines = {reason},
                                          .outcomes = {{"OK", [] {}, InPhoneLanguage("OK")}},
                                          .heading = InPhoneLanguage("Real-name check")});
    }

    Listener m_listener;
};

} // namespace

std::unique_ptr<TapTap> TapTap::Create() {
    return std::make_unique<DesktopTapTap>();
}

} // namespace Tavrelo::Device

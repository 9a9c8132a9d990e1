/*
 * Simulates Google Fit: a sheet asks for access, the phone memory keeps the decision, and the step
 * diary supplies the totals. QuerySteps looks up the stored access at each call, so a new decision
 * counts from the next query on. Both kinds of answer reach the game as JSON text.
 */
#include "device/GoogleFit.h"

#include "device/SimulatedSheets.h"
#include "device/desktop/PhoneLanguage.h"
#include "device/desktop/StandInFiles.h"
#include "device/desktop/StepDiary.h"
#include "engine/core/Json.h"
#include "engine/storage/Preferences.h"

namespace Tavrelo::Device {
namespace {

constexpr const char* GOOGLE_FIT_ACCESS = "googleFit.access";
constexpr const char* GOOGLE_FIT_PACKAGE = "com.google.android.apps.fitness";

// Asks for access with a sheet, and then reports the same diary as the phone's sensor.
class DesktopGoogleFit : public GoogleFit {
public:
    bool HasPermissions() override { return PhoneMemory().GetString(GOOGLE_FIT_ACCESS) == "granted"; }

    void RequestPermissions(Answer onAnswer) override {
        SimulatedSheets::Instance().Show(
            {.title = "Google Fit",
             .lines = {InPhoneLanguage("Allow Lumfern to read your daily steps?")},
             .outcomes = {{"Allow", [onAnswer] { Decide(true, onAnswer); }, InPhoneLanguage("Allow")},
                          {"Deny", [onAnswer] { Decide(false, onAnswer); }, InPhoneLanguage("Deny")}}});
    }

    void QuerySteps(std::int64_t start, std::int64_t end, Answer onAnswer) override {
        Json days = Json::Object();
        // Without access the answer keeps its shape, with "success" false and "steps" an empty
        // object.
        if (HasPermissions()) {
            for (const auto& [day, steps] : StepDiary::ReportTotals(start, end)) {
                // Totals are strings keyed by day, so 5000 steps become "5000".
                days.Set(day, std::to_string(steps));
            }
        }
        const Json answer = Json::Object({{"success", HasPermissions()}, {"steps", days}});
        PostAnswer([onAnswer, text = answer.Dump()] { onAnswer(text); });
    }

    bool IsInstalled(const std::string& packageName) override { return packageName == GOOGLE_FIT_PACKAGE; }

private:
    // Being static, it lets the sheet's buttons hold only the handler and not this object. The
    // decision is stored before the handler runs, so HasPermissions is already up to date inside
    // it.
    static void Decide(bool granted, const Answer& onAnswer) {
        PhoneMemory().SetString(GOOGLE_FIT_ACCESS, granted ? "granted" : "denied");
        onAnswer(Json::Object({{"success", granted}, {"resultCode", 0}}).Dump());
    }
};

} // namespace

std::unique_ptr<GoogleFit> GoogleFit::Create() {
    return std::make_unique<DesktopGoogleFit>();
}

} // namespace Tavrelo::Device

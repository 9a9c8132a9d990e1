/*
 * Asks for advertisement consent with a simulated sheet, unless the phone memory already holds an
 * answer or the settings do not call for the form. The callback carries no decision, so whoever
 * needs it has to read the stored key.
 */
#include "device/ConsentForm.h"

#include "device/Settings.h"
#include "device/SimulatedSheets.h"
#include "device/desktop/PhoneLanguage.h"
#include "device/desktop/StandInFiles.h"
#include "engine/storage/Preferences.h"

namespace Tavrelo::Device {
namespace {

constexpr const char* AD_CONSENT = "adConsent";

class DesktopConsentForm : public ConsentForm {
public:
    // The form is due only where the answer "adConsent" is "ask", as in a region whose law demands it.
    void Request(std::function<void()> onComplete) override {
        // The key's presence is what counts, not its value: "refused" keeps the form away just as
        // "given" does.
        if (Settings::Current().Answer(AD_CONSENT) != "ask" || PhoneMemory().HasKey(AD_CONSENT)) {
            PostAnswer(onComplete);
            return;
        }
        // Stores the decision before completion is posted, so that onComplete can already read it.
        const auto decide = [=](const char* decision) {
            PhoneMemory().SetString(AD_CONSENT, decision);
            PostAnswer(onComplete);
        };
        SimulatedSheets::Instance().Show(
            {.title = "Advertisement consent",
             .lines = {InPhoneLanguage("May advertisements be chosen to suit you?")},
             .outcomes = {{"Consent", [=] { decide("given"); }, InPhoneLanguage("Consent")},
                          {"Refuse", [=] { decide("refused"); }, InPhoneLanguage("Refuse")}},
             .heading = InPhoneLanguage("Advertisement consent")});
    }
};

} // namespace

std::unique_ptr<ConsentForm> ConsentForm::Create() {
    return std::make_unique<DesktopConsentForm>();
}

} // namespace Tavrelo::Device

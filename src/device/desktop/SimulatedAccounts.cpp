#include "device/desktop/SimulatedAccounts.h"

#include "device/SimulatedSheets.h"

namespace Tavrelo::Device {

std::string SimulatedAccountId(std::string_view service, std::string_view person) {
    return person.empty() ? "" : fmt::format("{}-{}", service, person);
}

void ShowSignInSheet(const std::string& service,
                     std::function<void(const std::string& person, bool cancelled)> onChosen) {
    SimulatedSheet sheet{service + " sign-in",
                         {"Choose a pretend account.", "The same name is the same account on every phone."}};
    for (const std::string_view person : SIMULATED_PEOPLE) {
        sheet.outcomes.push_back({std::string(person), [=] { onChosen(std::string(person), false); }});
    }
    sheet.outcomes.push_back({"Fail", [=] { onChosen("", false); }});
    sheet.outcomes.push_back({"Cancel", [=] { onChosen("", true); }});
    SimulatedSheets::Instance().Show(std::move(sheet));
}

} // namespace Tavrelo::Device

#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Tavrelo::Device {

// The people whom every sign-in stand-in offers. Choosing one of them in two data folders of one desktop user
// gives two phones the same account.
inline constexpr std::array<std::string_view, 3> SIMULATED_PEOPLE{"Alder", "Birch", "Cedar"};

// As "taptap-Alder-<fingerprint>", for the key that the person's account with that service holds in the
// desktop user's accounts folder; the key is made on first use. Empty for nobody, or when the key cannot be
// had.
std::string SimulatedAccountId(std::string_view service, std::string_view person);

// Shows the sheet "<service> sign-in". The person is empty when the sign-in failed or was cancelled.
void ShowSignInSheet(const std::string& service,
                     std::function<void(const std::string& person, bool cancelled)> onChosen);

} // namespace Tavrelo::Device

#pragma once

#include <string>

namespace Tavrelo {

// An amount of money in hundredths, as that culture writes it in that currency (an ISO code): "$1.99" for
// "en-US", "1,99 US$" for "pt-PT", "1,99 $US" for "fr-FR". A culture that is not known writes it as "en-US".
std::string PriceText(int hundredths, const std::string& currency, const std::string& culture);

} // namespace Tavrelo

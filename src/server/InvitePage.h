#pragma once

#include <string>
#include <string_view>

namespace Tavrelo::Server {

// What a friend sees who opens an invitation link in a browser: one page that needs nothing else, with the
// inviting player's code and the link that opens the game on it. The id comes from the link as it was typed.
// The words follow the browser's "Accept-Language", in English where the game has none.
std::string InvitePage(std::string_view inviterId, std::string_view acceptLanguage);

} // namespace Tavrelo::Server

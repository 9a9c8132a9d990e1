/*
 * Finds the logged-in user through AppContext. HasPlayer also asks for a user model, which
 * Player() does not check, so callers test HasPlayer first.
 */
#include "state/rules/Player.h"

#include "app/rules/AppContext.h"

#include <stdexcept>

namespace Tavrelo::Game {

bool HasPlayer() {
    if (!AppContext::HasInstance()) {
        return false;
    }
    const UserContext* user = AppContext::Instance().GetUserContext();
    return user && user->HasUserModel();
}

UserContext& Player() {
    UserContext* user = AppContext::Instance().GetUserContext();
    if (!user) {
        throw std::logic_error("No player is logged in");
    }
    return *user;
}

} // namespace Tavrelo::Game

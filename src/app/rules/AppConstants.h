/*
 * Holds compile-time values only. AppContext inherits them, so callers can write
 * AppContext::WORLD_ROWS without an instance.
 */
#pragma once

namespace Tavrelo::Game {

// Fixed amounts and identities that every feature reads through AppContext.
struct AppConstants {
    static constexpr int WORLD_ROWS = 4;
    static constexpr int WORLD_COLUMNS = 4;
    static constexpr int TutorialMaxStepsCount = 99;

    static constexpr int CollectAllCurrencyButtonRubyPrice = 500;
    // Credited at most once for each platform, by CheckThenRewardForAccountConnect.
    static constexpr int RUBY_REWARD_FOR_ACCOUNT_CONNECT = 10;
    static constexpr int RUBY_REWARD_FOR_LIKE = 30;
    static constexpr int RUBY_REWARD_FOR_RATE = 50;

    // Players that exist on this phone only.
    static constexpr const char* UID_SELF_SERVER_DOWN_MODE = "uid_selfserverdown_1";
    static constexpr const char* SHORTID_SELF_SERVER_DOWN_MODE = "ABCDEFGH";
    // InitUserContext compares against this id and the one for server-down mode, and remembers
    // neither as a member of the server. A new phone-only player would need the same exception
    // there.
    static constexpr const char* UID_DEBUG_OFFLINE_MODE = "uid_debug_offline_1";
    static constexpr const char* SHORTID_DEBUG_OFFLINE_MODE = "DEBUG_ABC";

    static constexpr const char* FITBIT_CALLBACK_URL = "lumfern://handleFitbitAuth";
    static constexpr const char* PRODUCT_NAME = "Lumfern";
    static constexpr const char* BUNDLE_ID_ANDROID = "com.dunsvelle.mobile.lumfern.google";
    static constexpr const char* BUNDLE_ID_ANDROID_CHINA = "game.taptap.lumfern";
};

} // namespace Tavrelo::Game

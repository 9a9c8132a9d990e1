#pragma once

namespace Tavrelo::Game {

// The friend that every player has, as the game shows it and as the server names it among a help order's
// donors. It includes nothing, so that the server may read it without sharing any of the game.
struct SystemFriendDefines {
    static constexpr int DefaultNPCLevel = 60;
    static constexpr int DefaultNPCDiscoverWorld = 5;
    static constexpr int DefaultNPCDiscoverPlant = 114;
    static constexpr const char* DefaultNPCGameID = "0";
    static constexpr const char* DefualtProfileImage = "bg_avatar_01";
    static constexpr const char* DefaultNPCUserName = "Granny Fern";
    static constexpr int DefaultNPCWorldPlaceCount = 8;
    static constexpr double DefaultTimeDonateableSeconds = 28800.0;
    static constexpr int DefaultVariationCollectCount = 120;
};

} // namespace Tavrelo::Game

#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Tavrelo::Game {

// Turns what the player does into vitality, and pops a new offer up as soon as the screen is free.
class RandomPackController : public Object {
public:
    RandomPackController();
    void Dispose();

    void SetDisplayRandomPack(const std::string& packId);
    void CheckRandomPackDisplay();

    // Opens the store's purchase screen. False when the offer is not open any more.
    bool BeginPurchase(const std::string& packId);
    // The offer being bought, whose countdown the views pause; empty when there is none.
    const std::string& PendingPackId() const { return m_pendingPackId; }
    // That offer's number among its day's draws, kept in case it expires meanwhile.
    int PendingTimes() const { return m_pendingTimes; }
    void ClearPendingPurchase();

private:
    void OnPurchaseFailed();

    std::string m_showPackId;
    std::string m_pendingPackId;
    int m_pendingTimes = 0;
};

} // namespace Tavrelo::Game

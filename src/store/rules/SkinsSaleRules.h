#pragma once

#include "state/rules/UserContextPart.h"
#include "store/rules/SkinsEnums.h"

#include <string>

namespace Tavrelo::Game {

struct SkinsConfig;

// Buying and receiving skins, and the countdown of the limited sales.
class SkinsSaleRules : public UserContextPart {
public:
    // Opens the store's purchase screen, or asks before spending rubies.
    void BuySkins(SkinsRef id);

    // Delivers a skin that was paid for or awarded. A product that sells no skin delivers nothing.
    void BuyIAPSkinsSuccess(SkinsRef id, SkinsType type);
    void BuyIAPSkinsSuccess(const std::string& productId);
    // Only owns and equips the product's skin, and only while it is on sale.
    void ProcessIAPSkins(const std::string& productId);

    // Limited sales
    void ResetSkinsTimer();
    void StopSkinsTimer();
    // Seconds left of the shortest sale that the player could take up, or -1.
    double GetMinSkinLimitedTime() const;

private:
    void PayForSkin(const SkinsConfig& skin);
    void GrantSkin(SkinsRef id, SkinsType type);
    bool IsSkinOffered(const SkinsConfig& skin) const;
    void OnSkinsTimeTick();
};

} // namespace Tavrelo::Game

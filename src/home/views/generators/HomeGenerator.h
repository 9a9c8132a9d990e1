#pragma once

#include "engine/anim/ClipPlayer.h"
#include "home/views/HomePart.h"
#include "state/rules/CurrencyType.h"
#include "store/rules/SkinsEnums.h"

namespace Tavrelo::Game {

// What the two currency generators on the horizon share: a button with a character, a bubble while something
// is stored, and a payout.
class HomeGenerator : public HomePart {
public:
    void OnPlantUnlockSuccess() override { UpdateContents(); }

protected:
    // Of its currencies, only the main one is written out.
    HomeGenerator(SkinsType type, CurrencyType mainCurrency, std::string_view buttonName);

    Node& GeneratorButton() const { return Child(m_buttonPath); }
    const std::string& ButtonPath() const { return m_buttonPath; }
    ClipPlayer& Character() const { return GeneratorButton().Child<ClipPlayer>("character"); }
    // Clears the flag. False when it was not set and that character shows already.
    bool ShowCharacter(const std::string& asset, bool& skinChanged);
    void ShowBubble(Node& bubble) const;
    std::string StoredOverCap() const;
    // False when nothing was stored.
    bool PayOut();

private:
    SkinsType m_type;
    CurrencyType m_mainCurrency;
    std::string m_buttonPath;
    std::string m_shownAsset;
};

} // namespace Tavrelo::Game

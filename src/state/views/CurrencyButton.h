#pragma once

#include "framework/BaseBehaviour.h"
#include "state/rules/CustomDouble.h"

namespace Tavrelo::Game {

// One amount of the currency bar. A tap leads to where that currency is earned, which the node's tag tells.
class CurrencyButton : public BaseBehaviour {
public:
    const std::string& TextContent() const;
    void SetTextContent(std::string_view text);
    // Keeps the amount as the one the button counts towards.
    void SetTextContentWithAnimation(CustomDouble amount) {
        m_ToNumber = amount;
        SetTextContent(amount.ToFloorString());
    }

    // Where flying rewards land.
    Node& Icon() const { return Child("IconButton"); }
    void OnIconButtonClicked();

protected:
    void OnCreate() override;

private:
    CustomDouble m_ToNumber;
};

} // namespace Tavrelo::Game

#pragma once

#include "framework/BaseBehaviour.h"
#include "state/rules/CustomDouble.h"

namespace Tavrelo::Game {

// One amount of the currency bar. A tap leads to where that currency is earned, which the node's tag tells.
class CurrencyButton : public BaseBehaviour {
public:
    const std::string& TextContent() const;
    void SetTextContent(std::string_view text);
    void SetTextContentWithAnimation(CustomDouble amount) { SetTextContent(amount.ToFloorString()); }

    // Where flying rewards land.
    Node& Icon() const { return Child("IconButton"); }
    void OnIconButtonClicked();

protected:
    void OnCreate() override;
};

} // namespace Tavrelo::Game

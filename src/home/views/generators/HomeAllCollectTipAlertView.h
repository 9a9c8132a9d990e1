#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// Pops a button to the shop out of the dinosaur when a tap on it has nothing to pay.
class HomeAllCollectTipAlertView : public BaseBehaviour {
public:
    void ShowTipAlert(Node& shopButton);
    // Does nothing unless the tip is out.
    void HideTipAlert();

private:
    Ref<Node> m_rectTransformShop;
};

} // namespace Tavrelo::Game

#pragma once

#include "engine/core/Params.h"
#include "ui/alerts/AlertStyles.h"

#include <string>

namespace Tavrelo::Game {

// The one generic modal alert. It decides nothing: the caller's actions run when its buttons are pressed,
// and they close it.
//   Params params = AlertPage::MakeParams(title, detail, AlertPage::ButtonStyle::Single);
//   params.Add("LeftText", okay);
//   params.Add("LeftAction", &AlertPage::OnCloseClicked);
//   AlertPage::Open(std::move(params));
class AlertPage {
public:
    using AlertTitle = Game::AlertTitle;
    using ButtonStyle = AlertButtonStyle;
    using CloseButtonStyle = AlertCloseButtonStyle;
    using SpecialStyle = AlertSpecialStyle;

    // The keys that every alert needs, for a plain body with a close button. Add or replace the rest.
    static Params MakeParams(std::string title, std::string detail, ButtonStyle buttons);
    // Does nothing while an alert is open.
    static void Open(Params params, int sortingLayer = -1);
    // Runs the "OnClosed" action of the alert, once, and closes it.
    static void OnCloseClicked();
};

} // namespace Tavrelo::Game

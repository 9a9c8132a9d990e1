/*
 * Supplies the Button behind each vector-drawn button and lets the subclass choose its target
 * graphic.
 */
#include "ui/widgets/SVGButton.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(SVGIconButton);
LUMFERN_COMPONENT(SVGIconTextButton);
LUMFERN_COMPONENT(SVGTextButton);

Button& SVGButton::ActionButton() {
    // SetUp runs only when the reference has just been filled, so later calls do not undo changes
    // made to the button since.
    if (!m_actionButton) {
        m_actionButton = GetNode().GetOrAdd<Button>();
        SetUp(*m_actionButton);
    }
    return *m_actionButton;
}

void SVGIconButton::SetUp(Button& button) {
    button.SetTargetGraphic(&BackgroundableImage().ForegroundImage());
}

void SVGIconTextButton::SetUp(Button& button) {
    button.SetTargetGraphic(&BackgroundImage());
    button.SetDisabledColor({0.6f, 0.6f, 0.6f, 1});
}

void SVGTextButton::SetUp(Button& button) {
    button.SetTargetGraphic(&BackgroundableText().SVGBackgroundImage());
}

} // namespace Tavrelo::Framework

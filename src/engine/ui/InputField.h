#pragma once

#include "engine/core/Event.h"
#include "engine/input/Keyboard.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Text.h"

namespace Tavrelo {

// One line that the player types, at its end. A tap gives it the keyboard; Enter, the back key or a touch
// elsewhere ends the editing. It shows the text in its child "Text" and hides "Placeholder" meanwhile.
class InputField : public TypingTarget, public PointerClickHandler {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // In characters as a reader counts them; 0 is no limit but the field's own.
    int characterLimit = 0;
    bool interactable = true;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    Text& Label() const;
    Text* Placeholder() const;

    bool IsFocused() const { return Keyboard::Focus() == this; }
    void Focus() { Keyboard::SetFocus(this); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnTyped(std::string_view text) override;
    void OnBackspace() override;
    void OnFocusChanged(bool focused) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void ShowText();
    Node& Caret();

    std::string m_text;
    Ref<Node> m_caret;
    double m_lastEditTime = 0;
};

} // namespace Tavrelo

/*
 * Keeps a line of typed text and shows it, with a blinking caret, in a label. Typing, backspace
 * and outside calls all pass through SetText, which cleans and shortens the line, updates the
 * label and then raises the event. The caret is placed in the late update, and only while the
 * field has the focus.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "engine/text/StyledText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Tavrelo {

LUMFERN_COMPONENT(InputField)
    .Field("characterLimit", &InputField::characterLimit)
    .Field("interactable", &InputField::interactable);

namespace {

constexpr std::size_t LONGEST_INPUT_BYTES = 1024;
constexpr double CARET_BLINK_SECONDS = 1.0;
constexpr float CARET_WIDTH = 5;

} // namespace

void InputField::SetText(std::string_view text) {
    std::string line(text.substr(0, 2 * LONGEST_INPUT_BYTES));
    // Unsigned, because the bytes of non-ASCII characters could otherwise be negative and be
    // erased as control characters.
    std::erase_if(line, [](unsigned char byte) { return byte < ' '; });
    while (line.size() > LONGEST_INPUT_BYTES ||
           (characterLimit > 0 && CountGraphemes(line) > characterLimit)) {
        // Whole graphemes are dropped from the end. The second bound takes off at least one byte
        // each time, so the loop ends.
        line.resize(std::min(LastGraphemeStart(line), line.size() - 1));
    }
    if (line == m_text) {
        return;
    }
    m_text = line;
    m_lastEditTime = FrameLoop::Time();
    ShowText();
    // Passes the local copy, which stays unchanged if a handler calls SetText again.
    onValueChanged.Raise(line);
}

Text& InputField::Label() const {
    return GetNode().Child<Text>("Text");
}

Text* InputField::Placeholder() const {
    return GetNode().Find<Text>("Placeholder");
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (interactable && CanvasGroup::AllowsInteraction(GetNode())) {
        Focus();
    }
}

void InputField::OnTyped(std::string_view text) {
    SetText(m_text + std::string(text));
}

void InputField::OnBackspace() {
    SetText(m_text.substr(0, LastGraphemeStart(m_text)));
}

void InputField::OnFocusChanged(bool focused) {
    m_lastEditTime = FrameLoop::Time();
    if (m_caret) {
        m_caret->SetActive(false);
    }
    ShowText();
    if (!focused) {
        onEndEdit.Raise(std::string(m_text));
    }
}

void InputField::OnCreate() {
    // Typed markup has to appear as it was typed.
    Label().SetRichText(false);
    Label().SetWrap(false);
    ShowText();
}

void InputField::OnLateUpdate() {
    if (!IsFocused()) {
        return;
    }
    Text& label = Label();
    const float size = label.FittedSize();
    Node& caret = Caret();
    caret.SetSize({CARET_WIDTH, size * 1.1f});
    caret.SetLocalPosition(label.EndPosition() + Vec2(CARET_WIDTH, size * 0.37f));
    // Counted from the last edit or focus change: shown at 0.3 seconds, hidden at 0.7. Typing thus
    // keeps the caret visible.
    caret.SetActive(std::fmod(FrameLoop::Time() - m_lastEditTime, CARET_BLINK_SECONDS) <
                    CARET_BLINK_SECONDS / 2);
}

void InputField::OnDisable() {
    if (IsFocused()) {
        Keyboard::SetFocus(nullptr);
    }
}

void InputField::ShowText() {
    Label().SetText(m_text);
    if (Text* placeholder = Placeholder()) {
        placeholder->SetEnabled(m_text.empty() && !IsFocused());
    }
}

Node& InputField::Caret() {
    if (!m_caret) {
        m_caret = &Node::Create("caret", &Label().GetNode());
        Image& bar = m_caret->Add<Image>();
        bar.SetColor(Label().GetColor());
        // Otherwise the caret could take touches meant for the field.
        bar.SetRaycastTarget(false);
    }
    return *m_caret;
}

} // namespace Tavrelo

/*
 * Remembers copied text and, with a real display, also passes it to the system clipboard through
 * SDL. Reading then takes the system's text, which another program may have changed.
 */
#include "device/Clipboard.h"

#include <SDL_clipboard.h>

#include "device/desktop/StandInFiles.h"

namespace Tavrelo::Device {
namespace {

class DesktopClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override {
        m_text = text;
        if (HasRealDisplay()) {
            SDL_SetClipboardText(text.c_str());
        }
    }

    std::string Text() override {
        if (!HasRealDisplay()) {
            return m_text;
        }
        // SDL allocates this text, so the pointer frees it with SDL_free after the return value is
        // built.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

private:
    std::string m_text;
};

} // namespace

std::unique_ptr<Clipboard> Clipboard::Create() {
    return std::make_unique<DesktopClipboard>();
}

} // namespace Tavrelo::Device

/*
 * Looks up the label's text on creation, when SetKey is called and at each language change, all
 * through OnLocalization.
 */
#include "ui/widgets/LocalizedText.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "ui/widgets/LocalizedTextFont.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(LocalizedText).Field("File", &LocalizedText::File).Field("Key", &LocalizedText::Key);

namespace {

// Sets Key directly, without a lookup; the text arrives when OnLocalization next runs.
const Shorthand s_textShorthand("text", [](const FieldText& field) {
    Text::LabelOf(field.node).GetNode().GetOrAdd<LocalizedText>().Key = field.text;
});

} // namespace

void LocalizedText::SetKey(std::string key) {
    Key = std::move(key);
    OnLocalization(LocalizationService::Instance());
}

// The default font is set before the key is tested, so a component without a key still updates it.
void LocalizedText::OnLocalization(LocalizationService& service) {
    // Labels that pages fill themselves have no component to tell them, and follow the default.
    Text::SetDefaultFont(LocalizedTextFont::FontFor(service.Language()));
    if (Key.empty()) {
        return;
    }
    Text& label = Sibling<Text>();
    // The text already in the label stands in for a missing entry; the key itself does so only
    // when the label is empty.
    const std::string& fallback = label.GetText().empty() ? Key : label.GetText();
    label.SetText(File.empty() ? service.Get(Key, fallback) : service.GetFromFile(File, Key, fallback));
}

void LocalizedText::OnCreate() {
    OnLocalization(LocalizationService::Instance());
    LocalizationService::Instance().OnLanguageChanged.Add(this, &LocalizedText::OnLocalization);
}

} // namespace Tavrelo::Framework

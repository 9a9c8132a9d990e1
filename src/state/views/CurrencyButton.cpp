/*
 * Shows one amount in a text child and sends a tap to a page picked by the node's tag. OnCreate
 * ties the tap to OnIconButtonClicked, which opens the ruby source or the energy page; with any
 * other tag a tap does nothing.
 */
#include "state/views/CurrencyButton.h"

#include "app/rules/APIManager.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/EnumTagType.h"
#include "framework/MessageCenter.h"
#include "framework/UIManager.h"
#include "state/views/RubybuttonMsgHandler.h"

namespace Tavrelo::Game {
namespace {

constexpr const char* AMOUNT_PATH = "bg/LocalizedTextFont";

void OpenRubySource() {
    if (APIManager::IsChinaModify()) {
        Send(MessageType::OpenUI, {{"tag", ToString(EnumTagType::ADBarButton)}});
    } else {
        UIManager::Instance().OpenUI(UIType::SkinStoreCanvas);
    }
}

} // namespace

LUMFERN_COMPONENT(CurrencyButton);

void CurrencyButton::OnCreate() {
    WhenClicked("", &CurrencyButton::OnIconButtonClicked);
}

const std::string& CurrencyButton::TextContent() const {
    return Child<Text>(AMOUNT_PATH).GetText();
}

void CurrencyButton::SetTextContent(std::string_view text) {
    SetTextAt(AMOUNT_PATH, text);
}

void CurrencyButton::OnIconButtonClicked() {
    const std::string& tag = GetNode().Tag();
    if (tag == ToString(EnumTagType::RubyCurrencyAddButton)) {
        OpenRubySource();
        // The handler is optional. StopLighting itself asks whether a video is left, so opening
        // the page does not by itself end the flashing.
        if (auto* glow = GetNode().Get<RubybuttonMsgHandler>()) {
            glow->StopLighting();
        }
    } else if (tag == ToString(EnumTagType::EnergyCurrencyAddButton) ||
               tag == ToString(EnumTagType::PurplegemCurrencyAddButton)) {
        // Energy and purple gems share one page, opened under the energy tag.
        Send(MessageType::OpenUI, {{"tag", ToString(EnumTagType::EnergyBarButton)}, {"isTutorial", false}});
    }
}

} // namespace Tavrelo::Game

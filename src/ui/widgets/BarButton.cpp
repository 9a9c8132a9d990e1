/*
 * Turns presses on the home screen's buttons into OpenUI messages and sets their badges. A press
 * is remembered on pointer down and used up on pointer up, where AcceptsTap may refuse it.
 * Ordinary and tutorial taps both end in RequestPage and differ only in the isTutorial value they
 * send.
 */
#include "ui/widgets/BarButton.h"

#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "ui/widgets/LocalizedTextFont.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(BarButton).Method("OnClicked", &BarButton::OnClicked);
LUMFERN_COMPONENT(TopBarButton).Method("OnClickedForTutorial", &TopBarButton::OnClickedForTutorial);
LUMFERN_COMPONENT(BottomBarButton)
    .Field("DisplayFlag", &BottomBarButton::DisplayFlag)
    .Method("TutorialOnclick", &BottomBarButton::TutorialOnclick);
LUMFERN_COMPONENT(AtlasBarButton);

void BarButton::OnPointerUp(const PointerEvent&) {
    // The exchange stands first so that the press is forgotten even when the tap is refused; a
    // later pointer up without its own pointer down then does nothing.
    if (std::exchange(m_hasPointerDown, false) && AcceptsTap()) {
        OnClicked();
    }
}

void BarButton::RequestPage(bool isTutorial) {
    Send(MessageType::OpenUI, {{"tag", GetNode().Tag()}, {"isTutorial", isTutorial}}, this);
}

void BarButton::ShowBadge(BadgeType type, std::string_view text) {
    BadgeTransform().SetActive(type != BadgeType::None);
    // The check mark and text keep their last state, hidden along with their parent.
    if (type == BadgeType::None) {
        return;
    }
    BadgeCheckTransform().SetActive(type == BadgeType::CheckImageType);
    BadgeText().GetNode().SetActive(type == BadgeType::StringType);
    if (type == BadgeType::StringType) {
        BadgeText().SetText(text);
    }
}

void BarButton::OnDisable() {
    if (Button* button = GetNode().Get<Button>()) {
        // Taps do not depend on these listeners, as they come through the pointer handlers.
        button->onClick.Clear();
    }
}

void BottomBarButton::UpdateBadge(BadgeType type, std::string_view text) {
    // An update that comes while the button is hidden is dropped, not kept for later, so it has to
    // be sent again after ShowIcon(true).
    if (DisplayFlag) {
        ShowBadge(type, text);
    }
}

void BottomBarButton::UpdateBadge(BadgeType type, bool isDigtalText, std::string_view text) {
    UpdateBadge(type, text);
    // The font follows even while the button is hidden, so that a badge kept on show reads as told.
    LocalizedTextFont* font = BadgeText().GetNode().Get<LocalizedTextFont>();
    if (font) {
        font->IsDigitText = isDigtalText;
        font->UpdateDigitSetting();
    }
}

void BottomBarButton::ShowIcon(bool show) {
    DisplayFlag = show;
    // This is what makes AcceptsTap refuse taps while the button is hidden. The badge is a
    // separate child and is not touched here.
    SetButtonActive(show);
    CircleTransform().SetActive(show);
    TitleTransform().SetActive(show);
}

} // namespace Tavrelo::Framework

#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

LUMFERN_ENUM(BadgeType, None, StringType, CheckImageType);

// A round button of the home screen with a badge. It does not know its page: a tap sends OpenUI with the
// node's tag.
class BarButton : public BaseBehaviour, public PointerDownHandler, public PointerUpHandler {
public:
    Button& ActionButton() const { return Sibling<Button>(); }
    Image& Icon() const { return Child<Image>("circle/icon"); }
    Node& IconTransform() const { return Child("circle/icon"); }
    Node& BadgeTransform() const { return Child("badge"); }
    Text& BadgeText() const { return Child<Text>("badge/Text"); }
    Node& BadgeCheckTransform() const { return Child("badge/check"); }

    void OnClicked() { RequestPage(false); }

    void OnPointerDown(const PointerEvent&) override { m_hasPointerDown = true; }
    void OnPointerUp(const PointerEvent& event) override;

protected:
    virtual bool AcceptsTap() const { return true; }
    void RequestPage(bool isTutorial);
    void ShowBadge(BadgeType type, std::string_view text);

    void OnDisable() override;

    bool m_hasPointerDown = false;
};

class TopBarButton : public BarButton {
public:
    void OnClickedForTutorial() { RequestPage(true); }
    void UpdateBadge(BadgeType type, std::string_view text = {}) { ShowBadge(type, text); }
};

// It has a title too, and is hidden until its feature is unlocked.
class BottomBarButton : public BarButton {
public:
    // Whether the button is shown. The badge changes only while it is.
    bool DisplayFlag = true;

    Node& CircleTransform() const { return Child("circle"); }
    Node& TitleTransform() const { return Child("title"); }
    Image& TitleBg() const { return Child<Image>("title"); }
    Text& TitleText() const { return Child<Text>("title/text"); }

    void TutorialOnclick() { RequestPage(true); }
    void UpdateBadge(BadgeType type, std::string_view text = {});
    void UpdateBadge(BadgeType type, bool isDigtalText, std::string_view text);
    void ShowIcon(bool show);
    void SetButtonActive(bool isActive) { ActionButton().SetInteractable(isActive); }

protected:
    bool AcceptsTap() const override { return ActionButton().Interactable(); }
};

class AtlasBarButton : public BottomBarButton {};

} // namespace Tavrelo::Framework

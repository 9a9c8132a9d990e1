/*
 * Puts one click interface over buttons built from vector drawings. ActionButton fills
 * m_actionButton on first use and hands it to the subclass's SetUp; OnClick goes through
 * ActionButton, so subscribing is enough to set the button up.
 */
#pragma once

#include "engine/ui/Button.h"
#include "ui/widgets/SVGBackgroundable.h"

namespace Tavrelo::Framework {

// The base of the buttons made of vector drawings. The node gets a Button on first use if it has none.
class SVGButton : public BaseBehaviour {
public:
    Button& ActionButton();
    Event<>& OnClick() { return ActionButton().onClick; }

protected:
    // Runs after m_actionButton is filled. The children that an override looks up must exist by
    // the first call of ActionButton or OnClick.
    virtual void SetUp(Button& button) = 0;

private:
    Ref<Button> m_actionButton;
};

// The first child must carry an SVGBackgroundableImage; its front drawing becomes the target
// graphic.
class SVGIconButton : public SVGButton {
public:
    SVGBackgroundableImage& BackgroundableImage() const {
        return GetNode().ChildAt(0).Require<SVGBackgroundableImage>();
    }

protected:
    void SetUp(Button& button) override;
};

// Finds its parts by name, not by position, so the order of its children is free.
class SVGIconTextButton : public SVGButton {
public:
    VectorImage& BackgroundImage() const { return Child<VectorImage>("bg"); }
    Image& IconImage() const { return Child<Image>("icon"); }
    Text& GetText() const { return Child<Text>("text"); }

protected:
    void SetUp(Button& button) override;
};

// The first child must carry an SVGBackgroundableText. The content accessors reach through it and
// do not create the Button.
class SVGTextButton : public SVGButton {
public:
    SVGBackgroundableText& BackgroundableText() const {
        return GetNode().ChildAt(0).Require<SVGBackgroundableText>();
    }
    const std::string& ContentText() const { return BackgroundableText().GetText().GetText(); }
    void SetContentText(std::string_view text) { BackgroundableText().GetText().SetText(text); }
    void SetContentBackgroundVectorGraphic(Sprite graphic) {
        BackgroundableText().SVGBackgroundImage().SetVectorGraphic(std::move(graphic));
    }

protected:
    void SetUp(Button& button) override;
};

} // namespace Tavrelo::Framework

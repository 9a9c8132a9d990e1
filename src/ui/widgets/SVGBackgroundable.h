#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

// A widget that stands on a vector drawing.
class ISVGBackgroundable {
public:
    virtual ~ISVGBackgroundable() = default;
    virtual VectorImage& SVGBackgroundImage() const = 0;
};

// Two drawings: the first child behind, the second in front.
class SVGBackgroundableImage : public BaseBehaviour, public ISVGBackgroundable {
public:
    VectorImage& SVGBackgroundImage() const override { return GetNode().ChildAt(0).Require<VectorImage>(); }
    VectorImage& ForegroundImage() const { return ForegroundRectTransform().Require<VectorImage>(); }
    Node& ForegroundRectTransform() const { return GetNode().ChildAt(1); }
};

// A label, the second child, that fills the widget less its padding.
class SVGBackgroundableText : public BaseBehaviour, public ISVGBackgroundable {
public:
    VectorImage& SVGBackgroundImage() const override;
    Text& GetText() const { return TextRectTransform().Require<Text>(); }
    Node& TextRectTransform() const { return GetNode().ChildAt(1); }

    const Padding& GetPadding() const { return m_padding; }
    void SetPadding(Padding padding);
    void ReBuildLayout();

protected:
    void OnEnable() override { ReBuildLayout(); }

private:
    Padding m_padding;
};

} // namespace Tavrelo::Framework

/*
 * Gives pages typed access to the parts of composite widgets. No view stores a reference: each
 * accessor asks Sibling for a component on the view's own node, or Child for one on a named child.
 * The child names are therefore a contract with the templates, and renaming a child means changing
 * the string here too.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

// These only name the parts of a composite button or label, for the page that fills them.

class IconButton : public BaseBehaviour {
public:
    Image& IconImage() const { return Sibling<Image>(); }
    Button& ActionButton() const { return Sibling<Button>(); }
};

// The picture and the button sit on the node itself, as in the base; only the label is a child.
class IconTextButton : public IconButton {
public:
    Text& GetText() const { return Child<Text>("text"); }
};

// Has no button, and its picture is the child "icon" rather than a component of its own node.
class IconTextView : public BaseBehaviour {
public:
    Image& Icon() const { return Child<Image>("icon"); }
    Text& GetText() const { return Child<Text>("text"); }
};

// The node itself carries the background and the button, while the icon and the price are
// children.
class CurrencyPriceButton_Base : public BaseBehaviour {
public:
    Image& BgImage() const { return Sibling<Image>(); }
    Button& ActionButton() const { return Sibling<Button>(); }
    Image& IconImage() const { return Child<Image>("icon"); }
    Text& PriceText() const { return Child<Text>("price"); }
};

// Long and Short add nothing to the base, but are distinct types, each registered on its own.
class CurrencyPriceButton_Long : public CurrencyPriceButton_Base {};
class CurrencyPriceButton_Short : public CurrencyPriceButton_Base {};

class BackgroundableImage : public BaseBehaviour {
public:
    Image& BackgroundImage() const { return Child<Image>("bg"); }
    Image& ForegroundImage() const { return Child<Image>("icon"); }
};

class BackgroundableText : public BaseBehaviour {
public:
    Image& BackgroundImage() const { return Child<Image>("bg"); }
    Text& GetText() const { return Child<Text>("text"); }
};

// An attribute's name, with its value now and after the upgrade.
class AttributeUpgradeCom : public BaseBehaviour {
public:
    Text& MName() const { return Child<Text>("name"); }
    // The slash makes this a path: both values and both icons lie under the child "values".
    Text& MOriginValue() const { return Child<Text>("values/origin"); }
    Text& MTarget() const { return Child<Text>("values/target"); }
    Image& OriginIcon() const { return Child<Image>("values/originImage"); }
    Image& TargetIcon() const { return Child<Image>("values/targetImage"); }
};

} // namespace Tavrelo::Framework

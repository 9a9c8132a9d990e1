#pragma once

#include "state/views/TipAlertView.h"
#include "store/rules/SkinShelf.h"

namespace Tavrelo::Game {

// The bubble that says what a skin adds to its generator, and for how long.
class SkinStoreTipAlertView : public TipAlertView {
public:
    void ShowTipAlert(const SkinStoreItemViewModel& skin, Vec2 position);

protected:
    void OnEnable() override;
    Node* FindNextSubject(Vec2 screenPoint) const override;
    bool IsOnSubjectKind(Vec2 screenPoint) const override;
    // The bubble covers the shop: a touch elsewhere only puts it away.
    bool PassesTouchOn() const override { return false; }

private:
    // Shows a line of the bubble with its caption, or hides both when there is no value.
    void ShowLine(const std::string& name, const std::string& captionKey, const std::string& value);
    void ShowDuration();

    SkinsRef m_skin = SkinsRef::Zeveradu_01;
};

} // namespace Tavrelo::Game

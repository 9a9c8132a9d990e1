#pragma once

#include "engine/ui/Image.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

// A bar with a child "filler". Like the other bars it ignores a new value while it is hidden, and follows
// changes of its own width.
class ProgressBar : public BaseBehaviour {
public:
    Image& BgImage() const { return Sibling<Image>(); }
    Image& FillerImage() const { return Child<Image>("filler"); }

    // From 0 to 1.
    void SetProgress(float progress);

protected:
    void OnRectChanged() override;

private:
    std::optional<float> m_progress;
};

class ProgressBar_TwoPhase : public ProgressBar {};

// The front filler shows what there is, the back filler what there will be after an upgrade.
class ProgressBar_ThreePhase : public BaseBehaviour {
public:
    Image& BgImage() const { return Sibling<Image>(); }
    Image& FrontFillerImage() const { return Child<Image>("filler_front"); }
    Image& BackFillerImage() const { return Child<Image>("filler_back"); }

    void SetProgress(float frontProgress, float backProgress);

protected:
    void OnRectChanged() override;

private:
    // Front, then back.
    std::optional<Vec2> m_progress;
};

// The same with two masks, "next_mask" and "current_mask", that crop their fillers.
class ThreePhaseProgressBar : public BaseBehaviour {
public:
    // Does nothing unless both lie between 0 and 1.
    void SetProgress(float next, float current);

protected:
    void OnRectChanged() override;

private:
    // Next, then current.
    std::optional<Vec2> m_progress;
};

} // namespace Tavrelo::Framework

/*
 * Sizes the fillers and masks of the progress bars. Each SetProgress stores what it accepts in
 * m_progress and calls OnRectChanged, which lays the bar out from the stored value, so a later
 * change of width keeps the same proportion. Until a value has been stored, OnRectChanged does
 * nothing.
 */
#include "ui/widgets/ProgressBar.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Layout.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(ProgressBar);
LUMFERN_COMPONENT(ProgressBar_TwoPhase);
LUMFERN_COMPONENT(ProgressBar_ThreePhase);
LUMFERN_COMPONENT(ThreePhaseProgressBar);

namespace {

// A filler is never made narrower than its sprite, which would crush its round ends; it is cropped instead.
void ShowFiller(Image& filler, float progress, float barWidth) {
    // NaN fails the comparison too, and so becomes 0 like a negative value.
    progress = progress > 0 ? std::min(progress, 1.0f) : 0;
    // With a sprite 20 wide in a bar of 200, progress 0.05 would need a width of 10, so the filler
    // spans all 200 and is filled to 0.05. At 0.5 it is sliced and 100 wide.
    const bool cropped = filler.NativeSize().x > progress * barWidth;
    filler.SetType(cropped ? ImageType::Filled : ImageType::Sliced);
    filler.SetFillAmount(progress);
    Layout::PlaceFromEdge(filler.GetNode(), 0, 0, cropped ? barWidth : progress * barWidth);
}

} // namespace

void ProgressBar::SetProgress(float progress) {
    if (!GetNode().ActiveInScene()) {
        return;
    }
    m_progress = progress;
    OnRectChanged();
}

void ProgressBar::OnRectChanged() {
    // Tests whether a value is present, not whether it is nonzero, so a stored 0 is still shown.
    if (m_progress) {
        ShowFiller(FillerImage(), *m_progress, GetNode().Width());
    }
}

void ProgressBar_ThreePhase::SetProgress(float frontProgress, float backProgress) {
    if (!GetNode().ActiveInScene()) {
        return;
    }
    m_progress = {frontProgress, backProgress};
    OnRectChanged();
}

void ProgressBar_ThreePhase::OnRectChanged() {
    if (!m_progress) {
        return;
    }
    ShowFiller(FrontFillerImage(), m_progress->x, GetNode().Width());
    ShowFiller(BackFillerImage(), m_progress->y, GetNode().Width());
}

void ThreePhaseProgressBar::SetProgress(float next, float current) {
    // Clamp01 changes only what lies outside the range, so a difference drops the whole call and
    // the bar keeps its last pair. NaN is dropped too, as it equals nothing.
    if (Clamp01(next) != next || Clamp01(current) != current) {
        return;
    }
    m_progress = {next, current};
    OnRectChanged();
}

void ThreePhaseProgressBar::OnRectChanged() {
    if (!m_progress) {
        return;
    }
    Child("next_mask").SetWidth(GetNode().Width() * m_progress->x);
    Child("current_mask").SetWidth(GetNode().Width() * m_progress->y);
}

} // namespace Tavrelo::Framework

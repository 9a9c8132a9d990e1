/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Changes
 * of value or range go through SetValue, which redraws before it raises the event; changes of
 * looks call ShowValue alone. Dragging runs the other way, from pointer to share of the track to
 * value. Scrollbar overrides both ways, and they have to stay each other's inverse.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace Tavrelo {

LUMFERN_COMPONENT(Slider)
    .Field("fill", &Slider::SetFill)
    .Field("handle", &Slider::SetHandle)
    .Field("direction", &Slider::SetDirection)
    .Field("min", &Slider::SetMinValue)
    .Field("max", &Slider::SetMaxValue)
    .Field("wholeNumbers", &Slider::SetWholeNumbers)
    .Field("value", &Slider::SetValue)
    .Field("interactable", &Slider::SetInteractable);
LUMFERN_COMPONENT(Scrollbar);

void Slider::SetValue(float value) {
    // Unlike std::clamp, this is defined while the minimum lies above the maximum, as it can
    // between two range setters.
    value = value > m_minValue ? std::min(value, m_maxValue) : m_minValue;
    if (m_wholeNumbers) {
        value = std::round(value);
    }
    const bool changed = value != std::exchange(m_value, value);
    // Needed even for an unchanged value, since a new range moves its share: 5 is at 0.5 in 0 to
    // 10 but at 0.25 in 0 to 20.
    ShowValue();
    if (changed) {
        onValueChanged.Raise(value);
    }
}

float Slider::NormalizedValue() const {
    return m_maxValue > m_minValue ? (m_value - m_minValue) / (m_maxValue - m_minValue) : 0;
}

void Slider::SetMinValue(float value) {
    m_minValue = value;
    SetValue(m_value);
}

void Slider::SetMaxValue(float value) {
    m_maxValue = value;
    SetValue(m_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_wholeNumbers = wholeNumbers;
    SetValue(m_value);
}

void Slider::SetDirection(SliderDirection direction) {
    m_direction = direction;
    ShowValue();
}

void Slider::SetFill(Node* fill) {
    m_fill = fill;
    ShowValue();
}

void Slider::SetHandle(Node* handle) {
    m_handle = handle;
    ShowValue();
}

void Slider::OnDrag(const PointerEvent& event) {
    const Node* part = m_handle ? m_handle.Get() : m_fill.Get();
    if (!m_interactable || !part || !part->Parent() || !CanvasGroup::AllowsInteraction(GetNode())) {
        return;
    }
    const Node& track = *part->Parent();
    // Adding the pivot makes this a share of the track: 50 units right of a central pivot, on a
    // width of 200, is 0.25 + 0.5 = 0.75.
    const float share = (Screen::ToLocal(track, event.position) / track.Size() + track.Pivot())[Axis()];
    SetValue(std::lerp(m_minValue, m_maxValue, ValueAt(IsReversed() ? 1 - share : share)));
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (m_handle) {
        Span(*m_handle, share, share);
    }
    if (!m_fill) {
        return;
    }
    Image* image = m_fill->Get<Image>();
    if (image && image->Type() == ImageType::Filled) {
        image->SetFillAmount(share);
    } else {
        Span(*m_fill, 0, share);
    }
}

void Slider::Span(Node& node, float from, float to) const {
    Vec2 anchorMin = node.AnchorMin();
    Vec2 anchorMax = node.AnchorMax();
    // Mirroring swaps the ends too, so 0 to 0.3 becomes 0.7 to 1.
    anchorMin[Axis()] = IsReversed() ? 1 - to : from;
    anchorMax[Axis()] = IsReversed() ? 1 - from : to;
    node.SetAnchors(anchorMin, anchorMax);
}

bool Slider::IsReversed() const {
    return m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
}

void Scrollbar::SetSize(float size) {
    m_size = std::clamp(size, 0.0f, 1.0f);
    ShowValue();
}

void Scrollbar::ShowValue() {
    const float start = NormalizedValue() * (1 - m_size);
    if (Handle()) {
        Span(*Handle(), start, start + m_size);
    }
}

float Scrollbar::ValueAt(float share) const {
    // Centres the handle on the pointer: at size 0.2, share 0.7 gives 0.6 / 0.8 = 0.75. A
    // full-length handle cannot move, so the value stays and nothing is divided by zero.
    return m_size < 1 ? (share - m_size / 2) / (1 - m_size) : NormalizedValue();
}

} // namespace Tavrelo

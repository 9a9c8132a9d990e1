#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"

namespace Tavrelo {

LUMFERN_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

// Shows a value as the length of a fill and the place of a handle, each within its own parent. A fill that is
// a filled image is cropped instead of resized.
class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    Event<float> onValueChanged;

    // Kept within the range, which is 0 to 1 unless set.
    float Value() const { return m_value; }
    void SetValue(float value);
    float NormalizedValue() const;
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool wholeNumbers);

    void SetDirection(SliderDirection direction);
    Node* Fill() const { return m_fill.Get(); }
    void SetFill(Node* fill);
    void SetHandle(Node* handle);

    bool TakesDrags() const override { return m_interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    // Off for a slider that only shows progress.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }

protected:
    virtual void ShowValue();

    int Axis() const { return m_direction >= SliderDirection::BottomToTop ? 1 : 0; }
    // Anchors a node to a stretch of its parent, given as shares from the slider's start.
    void Span(Node& node, float from, float to) const;
    Node* Handle() const { return m_handle.Get(); }
    // The normalised value for a pointer at this share of the track.
    virtual float ValueAt(float share) const { return share; }

private:
    bool IsReversed() const;

    Ref<Node> m_fill;
    Ref<Node> m_handle;
    SliderDirection m_direction = SliderDirection::LeftToRight;
    float m_value = 0;
    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    bool m_interactable = true;
};

// A slider whose handle is as long as the share of a list that is in view.
class Scrollbar : public Slider {
public:
    float Size() const { return m_size; }
    void SetSize(float size);

protected:
    void ShowValue() override;
    float ValueAt(float share) const override;

private:
    float m_size = 0.2f;
};

} // namespace Tavrelo

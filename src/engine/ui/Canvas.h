#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Tavrelo {

// How root canvases stack, bottom to top.
LUMFERN_ENUM(CanvasLayer, Home, Page, Dialog, Tutorial, Waiting, Toast, Device);

// Only what lies under a canvas is shown. A root canvas, one with no other above it, covers the screen; roots
// stack by layer, then by sorting order, then by age. While a canvas is switched off, what is under it is
// neither drawn nor touchable, but goes on running.
class Canvas : public Component {
public:
    bool IsRoot() const;

    CanvasLayer Layer() const { return m_layer; }
    void SetLayer(CanvasLayer layer);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);

    // Takes an inner canvas out of its place and of the masks around it: it is drawn over the rest of its
    // root, or under it when its order is negative, but never over another root.
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrideSorting);

    bool ReceivesInput() const { return m_receivesInput; }
    void SetReceivesInput(bool receivesInput);

    void FitToScreen();

    // Keeps what is under it from being drawn in this frame, though it is laid out and may be touched. A page
    // so builds its contents in the frame that opens it and draws them first in the next, rather than doing
    // both in one long frame. A picture taken between frames shows it.
    void ShowFromNextFrame();
    bool IsShownYet() const;

protected:
    void OnCreate() override { FitToScreen(); }

private:
    CanvasLayer m_layer = CanvasLayer::Page;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    bool m_receivesInput = true;
    std::int64_t m_hiddenFrame = -1;
};

} // namespace Tavrelo

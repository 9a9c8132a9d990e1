#pragma once

#include "engine/anim/ClipSet.h"
#include "engine/core/Object.h"

namespace Tavrelo {

class CanvasGroup;
class Graphic;
class Node;

// One property of one node that clips drive, and the value that it had before they did.
class ClipChannel {
public:
    // Throws when the node has no component with that property.
    ClipChannel(Node& node, ClipProperty property);

    bool Drives(const Node& node, ClipProperty property) const;
    void Write(const ClipValue& value) const;
    void Restore() const;
    // Makes the present value the one to restore.
    void Settle();

private:
    Ref<Node> m_node;
    Ref<Graphic> m_graphic;
    Ref<CanvasGroup> m_group;
    ClipProperty m_property;
    ClipValue m_rest;
};

} // namespace Tavrelo

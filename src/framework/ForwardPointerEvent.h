#pragma once

#include "engine/input/Pointer.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Node.h"

namespace Tavrelo::Framework {

// Passes a pointer event on to what lies beneath a node:
//     ForwardPointerEvent(GetNode(), event).To(&DragHandler::OnDrag);
class ForwardPointerEvent {
public:
    ForwardPointerEvent(Node& root, PointerEvent data) : m_root(root), m_data(std::move(data)) {}

    // Only the first node behind the root that has such a handler gets it.
    template <typename Handler>
    void To(void (Handler::*method)(const PointerEvent&)) const {
        bool behindRoot = false;
        for (Node* hit : Pointer::HitsAt(m_data.position)) {
            if (Handler* handler = behindRoot ? hit->Get<Handler>() : nullptr) {
                (handler->*method)(m_data);
                return;
            }
            behindRoot = behindRoot || m_root == hit;
        }
    }

    // What the pointer would have clicked had the root not been there.
    Node* ClickTakerBeneath() const {
        bool behindRoot = false;
        for (Node* hit : Pointer::HitsAt(m_data.position)) {
            if (behindRoot) {
                return NearestClickTaker(hit);
            }
            behindRoot = m_root == hit;
        }
        return nullptr;
    }

    // Puts away the cover that is the root, then lets the tap reach what it lands on, as if the cover had not
    // been there.
    template <typename PutAway>
    static void PutAwayAndPassOn(Node& cover, Vec2 position, PutAway&& putAway) {
        const Ref<Node> beneath = ForwardPointerEvent(cover, {.position = position}).ClickTakerBeneath();
        putAway();
        if (beneath && beneath->ActiveInScene()) {
            Pointer::Click(*beneath);
        }
    }

private:
    static Node* NearestClickTaker(Node* node) {
        for (; node; node = node->Parent()) {
            for (Component* component : node->Components()) {
                if (component->IsActiveAndEnabled() && dynamic_cast<PointerClickHandler*>(component)) {
                    return node;
                }
            }
        }
        return nullptr;
    }

    Ref<Node> m_root;
    PointerEvent m_data;
};

} // namespace Tavrelo::Framework

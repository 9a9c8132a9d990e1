#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

// A speech bubble that points at something, from above if there is room. The next touch anywhere ends it, and
// so does the going of what it points at.
class TipBubble : public BaseBehaviour {
public:
    static void Show(Node& subject, std::string_view text);
    // Moves any kit/bubble beside an area of the world, within its parent, and turns its tail to it.
    static void Place(Node& bubble, const Rect& area);
    // Centres it on a point of the world, as far as its parent lets it, with its tail below it turned there,
    // or above it for a bubble that hangs under what it explains.
    static void Centre(Node& bubble, Vec2 point, bool isTailAbove = false);

protected:
    void OnLateUpdate() override;

private:
    void PointAt(Node& subject, std::string_view text);

    Ref<Node> m_subject;
};

} // namespace Tavrelo::Game

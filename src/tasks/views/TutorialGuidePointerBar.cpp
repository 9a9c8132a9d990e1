/*
 * Shows and lights the dots of a row that already stand as children of the first child; none is
 * created here.
 */
#include "tasks/views/TutorialGuidePointerBar.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TutorialGuidePointerBar);

void TutorialGuidePointerBar::SetTotalPointer(int count) {
    constexpr Color UNLIT = Color::FromBytes(255, 255, 255, 78);
    for (Node* dot : GetNode().ChildAt(0).Children()) {
        dot->SetActive(dot->SiblingIndex() < count);
        dot->Require<Image>().SetColor(UNLIT);
    }
}

// Resetting first puts out the dot lit before. The index counts from zero and must name an
// existing child.
void TutorialGuidePointerBar::SetSpecialPointer(int count, int index) {
    SetTotalPointer(count);
    GetNode().ChildAt(0).ChildAt(index).Require<Image>().SetColor(Color::White());
}

} // namespace Tavrelo::Game

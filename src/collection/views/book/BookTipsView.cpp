/*
 * Shows the filled bubble at the point its sender measured, until its own node is clicked;
 * BookPage hands it the model from the View_Book_ShowTips message.
 */
#include "collection/views/book/BookTipsView.h"

#include "engine/scene/Registry.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(BookTipsView);

void BookTipsView::Show(const BookTipsViewModel& tip) {
    GetNode().SetActive(true);
    SetTextAt("pointer/contents/messages/clipName", tip.clipName);
    SetTextAt("pointer/contents/messages/desc", tip.desc);
    SetTextAt("pointer/contents/messages/value", tip.effect);
    Child("pointer").SetWorldPosition(tip.location);
    WhenClicked("", [this] { GetNode().SetActive(false); });
}

} // namespace Tavrelo::Game

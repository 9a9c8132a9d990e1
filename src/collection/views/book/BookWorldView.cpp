/*
 * Collects the worlds once, on creation, and leaves it to the reload on enabling to fill the cells
 * again, so that progress made since then shows.
 */
#include "collection/views/book/BookWorldView.h"

#include "app/rules/AppContext.h"
#include "collection/views/book/BookWorldCell.h"
#include "engine/scene/Registry.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(BookWorldView);

void BookWorldView::OnCreate() {
    // Bound by reference because the address is kept: the address of a loop copy would dangle
    // after its step.
    for (const WorldConfig& world : AppContext::Instance().GetWorldConfigDatabase().GetAllWorldConfigs()) {
        m_worlds.push_back(&world);
    }
    m_list.Attach(Child<CollectionView>("CollectionView"));
    const int side = AppContext::IsWideScreen() ? 40 : 70;
    m_list.AddSection<BookWorldCell>({.cell = "prefab_book/BookWorldCell",
                                      .size = {492, 520},
                                      .insets = {.left = side, .right = side, .top = 10, .bottom = 50},
                                      .lineSpacing = 50},
                                     m_worlds, &BookWorldCell::UpdateContents);
}

} // namespace Tavrelo::Game

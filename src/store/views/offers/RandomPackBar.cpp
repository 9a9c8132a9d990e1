#include "store/views/offers/RandomPackBar.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "state/rules/Player.h"
#include "store/rules/RandomPackModel.h"
#include "store/views/offers/RandomPackItemView.h"

namespace Tavrelo::Game {

namespace {

constexpr std::array CHEST_PATHS{"bar/chestFirst", "bar/chestSecond"};
// Where the bar stands in its window: wholly in with two chests, out as far as the first with one, out as far
// as its tab when folded, and out of sight with none.
constexpr float TWO_CHESTS_BAR_X = 0;
constexpr float ONE_CHEST_BAR_X = 278;
constexpr float FOLDED_BAR_X = 443;
constexpr float EMPTY_BAR_X = 568;
constexpr Vec2 UNFOLDED_ARROW_AT{48, 0};
constexpr Vec2 FOLDED_ARROW_AT{65, 0};
constexpr float BAR_SLIDE_SECONDS = 0.2f;

} // namespace

LUMFERN_COMPONENT(RandomPackBar);

void RandomPackBar::OnEnable() {
    Subscribe(MessageType::Random_Pack_Chest_Update, this, &RandomPackBar::UpdateContents);
    WhenClicked("bar/toggleBtn", &RandomPackBar::OnToggleBtnClick);
}

void RandomPackBar::UpdateContents() {
    // Expired offers go first, so that no chest is given one and asks for this update again.
    Player().CheckRandomPackRefresh();
    UpdateChest();
    UpdateDisplay();
}

void RandomPackBar::UpdateChest() {
    const auto& offers = Player().GetUserModel().randomPackModel->ChestList;
    m_chestCount = 0;
    for (const auto& offer : offers) {
        if (offer->GetConfig() && m_chestCount < int(CHEST_PATHS.size())) {
            Child<RandomPackItemView>(CHEST_PATHS[m_chestCount++]).UpdateItemView(offer);
        }
    }
}

void RandomPackBar::UpdateDisplay() {
    for (int place = 0; place < int(CHEST_PATHS.size()); ++place) {
        SetActiveAt(CHEST_PATHS[place], place < m_chestCount);
    }
    const bool hasOffers = m_chestCount > 0;
    SetActiveAt("bar/board", hasOffers);
    SetActiveAt("bar/toggleBtn/arrow", hasOffers);
    SetActiveAt("bar/toggleBtn/open", hasOffers && !m_opening);
    if (!hasOffers) {
        AnchorMoveXTo(Child("bar"), EMPTY_BAR_X, BAR_SLIDE_SECONDS);
        return;
    }
    Node& arrow = Child("bar/toggleBtn/arrow");
    arrow.SetLocalScale({m_opening ? 1.0f : -1.0f, 1});
    arrow.SetAnchoredPosition(m_opening ? UNFOLDED_ARROW_AT : FOLDED_ARROW_AT);
    const float x = !m_opening ? FOLDED_BAR_X : m_chestCount > 1 ? TWO_CHESTS_BAR_X : ONE_CHEST_BAR_X;
    AnchorMoveXTo(Child("bar"), x, BAR_SLIDE_SECONDS);
}

void RandomPackBar::OnToggleBtnClick() {
    m_opening = !m_opening;
    UpdateDisplay();
}

} // namespace Tavrelo::Game

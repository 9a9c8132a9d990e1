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
// How far the bar is pushed out of its window for each empty place, and when folded.
constexpr float CHEST_WIDTH = 160;
constexpr float FOLDED_BAR_X = 250;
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
    const int places = int(CHEST_PATHS.size());
    for (int place = 0; place < places; ++place) {
        SetActiveAt(CHEST_PATHS[place], m_opening && place < m_chestCount);
    }
    SetActiveAt("bar", m_chestCount > 0);
    SetActiveAt("bar/toggleBtn/open", !m_opening);
    Child("bar/toggleBtn/arrow").SetLocalScale({m_opening ? 1 : -1, 1});
    if (m_chestCount > 0) {
        const float x = m_opening ? float(places - m_chestCount) * CHEST_WIDTH : FOLDED_BAR_X;
        AnchorMoveXTo(Child("bar"), x, BAR_SLIDE_SECONDS);
    }
}

void RandomPackBar::OnToggleBtnClick() {
    m_opening = !m_opening;
    UpdateContents();
}

} // namespace Tavrelo::Game

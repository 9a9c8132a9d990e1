/*
 * Fills the power-up grid through a list that asks for its rows by callback. ForceReloadData sets
 * the power-ups and the columns first and reloads the list afterwards, at once or a frame later,
 * since both callbacks read these two fields. A press on a tile comes in as a message and goes out
 * again as a request for a tip, with the model and a position added.
 */
#include "lab/views/LabPowerupsContentView.h"

#include "app/rules/AppContext.h"
#include "engine/scene/Registry.h"
#include "framework/MessageCenter.h"
#include "lab/rules/LabPowerupModel.h"
#include "lab/views/LabPowerupView.h"
#include "lab/views/LabRowCell.h"
#include "state/rules/Player.h"

namespace Tavrelo::Game {
namespace {

using LabPowerupRowCell = LabRowCell<LabPowerupView, LabPowerupModel>;

constexpr float POWERUP_ROW_HEIGHT = 590;
// Rows overlap, each drawn over the one below.
constexpr float POWERUP_ROW_SPACING = -50;
// Tips point a little above the tile that they explain, in world units.
constexpr Vec2 POWERUP_TIP_RAISE{0, 4};

} // namespace

LUMFERN_COMPONENT(LabPowerupsContentView);
LUMFERN_COMPONENT(LabPowerupRowCell).Field("tilePrefab", &LabPowerupRowCell::tilePrefab);

void LabPowerupsContentView::OnCreate() {
    m_list.Attach(Child<CollectionView>("CollectionView"));
    // Each row is 590 high and the spacing is -50, so rows begin 540 apart.
    m_list.AddSection<LabPowerupRowCell>(
        {.cell = "prefab_lab/LabPowerupRowCell",
         .size = {0, POWERUP_ROW_HEIGHT},
         .insets = {.bottom = 20},
         .lineSpacing = POWERUP_ROW_SPACING},
        [this] { return LabPowerupRowCell::RowsFor(m_powerups.size(), m_columns); },
        [this](LabPowerupRowCell& cell, int row) {
            cell.UpdateContents(m_powerups, row, m_columns);
            cell.ResortSiblings();
        });
}

void LabPowerupsContentView::OnEnable() {
    Subscribe(MessageType::Lab_PowerupViewClicked, this, &LabPowerupsContentView::OnPowerupViewClicked);
    ForceReloadData();
}

void LabPowerupsContentView::ForceReloadData() {
    // Copies the list but shares the models: removing entries below leaves the user's list as it
    // is, while a tile still changes the real power-up.
    m_powerups = Player().GetUserModel().labPowerupModels_v2;
    // A power-up without a config can't be drawn, as the tile takes its name and look from there.
    std::erase_if(m_powerups, [](const auto& powerup) { return !powerup->config(); });
    // Chosen anew at each reload. Twelve power-ups fill four rows of three, or three rows of four
    // on a wide screen.
    m_columns = AppContext::IsWideScreen() ? 4 : 3;
    if (m_FrameCount < 2) {
        StartRoutine(ReloadNextFrame());
    } else {
        m_list.Reload();
    }
}

Routine LabPowerupsContentView::ReloadNextFrame() {
    co_await NextFrame();
    m_list.Reload();
}

void LabPowerupsContentView::OnPowerupViewClicked(const Message& message) {
    // The message must come from a tile. The cast to a reference throws std::bad_cast for any
    // other sender.
    const auto& tile = dynamic_cast<const LabPowerupView&>(*message.Sender);
    Send(MessageType::Lab_ShowPowerupTipAlert,
         {{"PowerupModel", tile.Powerup()}, {"position", tile.GetNode().WorldPosition() + POWERUP_TIP_RAISE}},
         this);
}

} // namespace Tavrelo::Game

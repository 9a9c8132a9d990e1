/*
 * Divides the node's rectangle into equal cells and fills them with slots made from a template.
 * Reload works out the cell size, SetupSlots then replaces the children, and UpdateSlotsBaseImage
 * dresses them; the order matters, since each step uses what the one before it left. m_Children
 * holds the slots row by row, while each slot's name carries its place counted from 1, so the
 * place can be read back after the drawing order has changed.
 */
#include "ui/widgets/FixedGridLayoutGroup.h"

#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "state/rules/Player.h"
#include "ui/widgets/AlphaChannelSplitableImage.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

#include <charconv>

namespace Tavrelo::Framework {

LUMFERN_PRIVATE_COMPONENT(FixedGridLayoutGroup)
    .Field("padding", &FixedGridLayoutGroup::m_Padding)
    .Field("spacing", &FixedGridLayoutGroup::m_Spacing)
    .Field("Columns", &FixedGridLayoutGroup::m_Columns)
    .Field("Rows", &FixedGridLayoutGroup::m_Rows)
    .Field("PrefabCellSlot", &FixedGridLayoutGroup::PrefabCellSlot);

void FixedGridLayoutGroup::Reload() {
    // The rest stays empty, below the last row.
    constexpr float USED_HEIGHT = 0.9f;
    // There is one gap fewer than there are columns. With a width of 430, 20 of padding along the
    // axis, a spacing of 10 and 4 columns, 430 - 20 - 30 leaves 380, so a cell is 95 wide.
    const float width = GetNode().Width() - m_Padding.Along(0) - m_Spacing.x * (m_Columns - 1);
    const float height = GetNode().Height() - m_Padding.Along(1) - m_Spacing.y * (m_Rows - 1);
    m_CellSize = {std::trunc(width / m_Columns), std::trunc(height * USED_HEIGHT / m_Rows)};
    SetupSlots();
    UpdateSlotsBaseImage();
}

void FixedGridLayoutGroup::SetupSlots() {
    if (!PrefabCellSlot) {
        PrefabCellSlot = AssetManager::LoadAssetFromResources<Template>("UI/Ground/PlantCellSlot");
    }
    m_Children.clear();
    GetNode().DestroyChildren();
    for (int row = 0; row < m_Rows; ++row) {
        for (int column = 0; column < m_Columns; ++column) {
            Node& slot = PrefabCellSlot.Instantiate(&GetNode());
            m_Children.emplace_back(slot);
            // The new slot is already in the list, so the first one is numbered 01, not 00.
            slot.SetName(fmt::format("PlantCellSlot_{:02}", m_Children.size()));
            slot.SetSize(m_CellSize);
            const Vec2 centre = m_CellSize * 0.5f + Vec2(m_Padding.left, m_Padding.top) +
                                (m_CellSize + m_Spacing) * Vec2(column, row);
            // The centre is measured downwards from the top, while local y grows upwards, hence
            // the sign. With cells of 95 by 80 and 10 for padding and spacing, column 2 of row 1
            // lands at (47.5 + 10 + 210, -(40 + 10 + 90)) = (267.5, -140).
            slot.SetLocalPosition({centre.x, -centre.y});
        }
    }
}

Node* FixedGridLayoutGroup::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children[index].Get() : nullptr;
}

int FixedGridLayoutGroup::GetIndexForChild(const Node* child) const {
    const auto found = std::ranges::find(m_Children, child, &Ref<Node>::Get);
    return found != m_Children.end() ? int(found - m_Children.begin()) : -1;
}

int FixedGridLayoutGroup::GetSlotViewOriginalIndex(const Node* slot) {
    if (!slot || slot->Name().size() < 2) {
        return 0;
    }
    const char* end = slot->Name().data() + slot->Name().size();
    int number = 0;
    // A name ending in "07" gives 6. Comparing ptr with end rejects a tail such as "7a", which
    // parses only in part, and the test for a positive number keeps "00" from giving -1.
    return std::from_chars(end - 2, end, number).ptr == end && number > 0 ? number - 1 : 0;
}

void FixedGridLayoutGroup::UpdateSlotsBaseImage() {
    const auto world = Game::HasPlayer() ? Game::Player().GetUserModel().CurrentWorld() : nullptr;
    const Game::WorldConfig* config = world ? world->GetWorldConfig() : nullptr;
    // Without a player, a current world or its config, the slots stay as they are.
    if (!config) {
        return;
    }
    const Sprite sprite = AssetManager::LoadSprite(config->WorldSheetsAssetBundleName(),
                                                   config->PlantBaseImageNameInHomePage() + "_RGB");
    // One material is made per call and shared by all the slots.
    const auto material =
        std::make_shared<Material>(Material{config->WorldSheetsMaterialName_AlphaChannelSplit()});
    for (const Ref<Node>& slot : m_Children) {
        auto& base = slot->Child<AlphaChannelSplitableImage>("base");
        base.SetSpriteRGB(sprite);
        base.SetMaterial(material);
        base.GetNode().SetActive(false);
        slot->Child("base_fragment").SetActive(false);
    }
}

// Only the nodes' sibling order changes. m_Children keeps its own, so indexes from GetChild and
// GetIndexForChild stay valid.
void FixedGridLayoutGroup::UpdateSlotsSiblingIndex() {
    for (const Ref<Node>& slot : m_Children) {
        slot->SetSiblingIndex(GetSlotViewOriginalIndex(slot.Get()));
    }
}

} // namespace Tavrelo::Framework

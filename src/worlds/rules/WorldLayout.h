#pragma once

#include <array>

// How every world is laid out: its planting positions, and the background elements whose dirt covers them.
namespace Tavrelo::Game::WorldLayout {

constexpr int POSITION_COUNT = 16;
constexpr int SKIN_ELEMENT_COUNT = 17;
constexpr int ALWAYS_OPEN = -1;

// The display level at which each background element turns clean, by element number minus 1.
constexpr std::array<int, SKIN_ELEMENT_COUNT> s_IndexMapping = {5,  2,  10, 14, 8, 11, 4, 9, 13,
                                                                16, 12, 6,  1,  7, 15, 3, 17};

// The number of the element that covers each position.
constexpr std::array<int, POSITION_COUNT> s_SlotOrder_SkinElementImagesOrder_Mapping_OriginalOrder = {
    -1, -1, -1, 7, 11, 6, -1, 12, 3, 9, -1, 5, -1, -1, 8, -1};

// A position opens together with the cleaning of the element that covers it.
constexpr int GetRequiredDisplayLevelForSlot(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= POSITION_COUNT) {
        return ALWAYS_OPEN;
    }
    const int element = s_SlotOrder_SkinElementImagesOrder_Mapping_OriginalOrder[slotIndex];
    return element < 0 ? ALWAYS_OPEN : s_IndexMapping[element - 1];
}

} // namespace Tavrelo::Game::WorldLayout

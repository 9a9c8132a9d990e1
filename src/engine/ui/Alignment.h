#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace Tavrelo {

LUMFERN_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// The share of the spare room that lies to the left, and above.
inline Vec2 SpareRoomBefore(Alignment alignment) {
    return Vec2(int(alignment) % 3, int(alignment) / 3) / 2.0f;
}

struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    // Axis 0 runs from the left and axis 1 from the top.
    float Before(int axis) const { return float(axis == 0 ? left : top); }
    float Along(int axis) const { return float(axis == 0 ? left + right : top + bottom); }
    bool operator==(const Padding&) const = default;
};

struct FieldText;
template <typename T>
struct FieldReader;

// One number for all sides, two for the sides and the ends, or left, bottom, right and top.
template <>
struct FieldReader<Padding> {
    static constexpr bool IS_REFERENCE = false;
    static Padding Read(const FieldText& field);
};

} // namespace Tavrelo

#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tavrelo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEGREES_TO_RADIANS = PI / 180.0f;

// An upright rectangle; y points up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    // Rectangles that only touch, or of which one has no area, do not overlap.
    bool Overlaps(const Rect& other) const {
        return !IsEmpty() && !other.IsEmpty() && x < other.x + other.width && other.x < x + width &&
               y < other.y + other.height && other.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

template <std::floating_point Number>
Number RoundHalfToEven(Number value) {
    return std::nearbyint(value);
}

template <std::floating_point Number>
Number RoundHalfAway(Number value) {
    return std::round(value);
}

// Cuts toward zero. Where a plain cast is undefined, this stops at the type's limits, and NaN gives 0.
template <std::integral Integer = int>
Integer TruncateTo(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateTo(RoundHalfToEven(value));
}

inline int FloorToInt(double value) {
    return TruncateTo(std::floor(value));
}

inline int CeilToInt(double value) {
    return TruncateTo(std::ceil(value));
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Not clamped, so that an ease may overshoot.
template <typename T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float Length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

} // namespace Tavrelo

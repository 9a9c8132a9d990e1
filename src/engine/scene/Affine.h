#pragma once

#include "engine/core/Math.h"

namespace Tavrelo {

// Maps points of one plane into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin{0.0f, 0.0f};

    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }

    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }

    float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    // A map that flattens the plane has no inverse, and gives one that sends everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        const float factor = determinant == 0.0f ? 0.0f : 1.0f / determinant;
        Affine inverse{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }
};

} // namespace Tavrelo

/*
 * Maps the linear progress of a change to its eased progress. ApplyEase settles the ends, Linear
 * and Step itself, then picks a family and one of its three forms by the position of the ease in
 * the enumeration, so the enumeration and the table must change together.
 */
#include "engine/anim/Ease.h"

#include "engine/core/Math.h"

namespace Tavrelo {

namespace {

float BounceOut(float t) {
    // The square of SPAN, which makes every arc meet its neighbour at height 1: the second gives
    // 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1.
    constexpr float STEEPNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    const auto arc = [t](float middle, float lowest) {
        const float fromMiddle = t - middle / SPAN;
        return STEEPNESS * fromMiddle * fromMiddle + lowest;
    };
    if (t < 1.0f / SPAN) {
        return arc(0.0f, 0.0f);
    }
    if (t < 2.0f / SPAN) {
        return arc(1.5f, 0.75f);
    }
    return t < 2.5f / SPAN ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "in" form of each family, in the order of the enumeration; the other two forms are its mirror images.
constexpr float (*EASE_FAMILIES[])(float) = {
    [](float t) { return 1.0f - std::cos(t * PI / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10.0f * (t - 1.0f)) * std::cos((t - 1.0f) * 2.0f * PI / 0.3f); },
    [](float t) { return 1.0f - BounceOut(1.0f - t); },
};

} // namespace

float ApplyEase(Ease ease, float progress) {
    // The ends are settled here because a formula may miss them: the elastic one is not exactly 0
    // at 0.
    if (progress <= 0.0f || progress >= 1.0f || ease == Ease::Linear) {
        return Clamp01(progress);
    }
    if (ease == Ease::Step) {
        return 0.0f;
    }
    // InOutCubic has index 8: family 8 / 3 = 2, the cube, and form 8 % 3 = 2. Step would fall past
    // the table, so it is handled above.
    const int index = ToInt(ease) - ToInt(Ease::InSine);
    const auto easeIn = EASE_FAMILIES[index / 3];
    switch (index % 3) {
    case 0:
        return easeIn(progress);
    case 1:
        return 1.0f - easeIn(1.0f - progress);
    default:
        return progress < 0.5f ? easeIn(2.0f * progress) / 2.0f
                               : 1.0f - easeIn(2.0f - 2.0f * progress) / 2.0f;
    }
}

} // namespace Tavrelo

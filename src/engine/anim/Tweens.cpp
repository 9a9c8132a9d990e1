/*
 * Builds the ready-made tweens for nodes, numbers and colours on top of Tween::Create. Most go
 * through FromStartValue, which reads the start when the tween begins and then passes it with the
 * progress to a function that sets the result. The node versions name a getter and a setter in a
 * NodeVector, so that position, anchor and scale share the same code for targets, single axes,
 * curves and punches. The node is also the owner, which is what lets the functions hold a plain
 * reference to it.
 */
#include "engine/anim/Tweens.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace Tavrelo {

namespace {

// One of a node's vectors.
struct NodeVector {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr NodeVector WORLD_POSITION{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr NodeVector LOCAL_POSITION{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr NodeVector ANCHORED_POSITION{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr NodeVector LOCAL_SCALE{&Node::LocalScale, &Node::SetLocalScale};

// Lands exactly on the target.
template <typename T>
T Between(const T& from, const T& to, float progress) {
    return progress == 1.0f ? to : Lerp(from, to, progress);
}

// Reads a start value when the tween begins, and hands it to every step.
template <typename Read, typename Apply>
Tween FromStartValue(Object* owner, float seconds, Read read, Apply apply) {
    // Shared because begin and apply are stored as two separate functions: one writes the value,
    // the other reads it. The type needs a default constructor, as the value is empty until the
    // tween begins.
    const auto start = std::make_shared<decltype(read())>();
    return Tween::Create(
        owner, seconds, [start, read] { *start = read(); },
        [start, apply](float progress) { apply(*start, progress); });
}

template <typename Curve>
Tween AnimateVector(Node& node, NodeVector vector, float seconds, Curve valueAt) {
    return FromStartValue(
        &node, seconds, [&node, vector] { return (node.*vector.get)(); },
        [&node, vector, valueAt](Vec2 start, float progress) {
            (node.*vector.set)(valueAt(start, progress));
        });
}

Tween VectorTo(Node& node, NodeVector vector, Vec2 target, float seconds) {
    return AnimateVector(node, vector, seconds,
                         [target](Vec2 start, float progress) { return Between(start, target, progress); });
}

Tween AxisTo(Node& node, NodeVector vector, int axis, float target, float seconds, bool wholeUnits = false) {
    return AnimateVector(node, vector, seconds, [=, &node](Vec2 start, float progress) {
        const float exact = Between(start[axis], target, progress);
        // Read anew in each step, so that the other axis stays free for a second tween to move at
        // the same time.
        Vec2 value = (node.*vector.get)();
        // A half goes to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12.
        value[axis] = wholeUnits ? RoundHalfToEven(exact) : exact;
        return value;
    });
}

// A Catmull-Rom curve, cut into short straight pieces so that it can be walked by distance.
class SampledCurve {
public:
    // Needed by FromStartValue, which makes an empty curve before the real one is built.
    SampledCurve() = default;
    // Needs at least one point. Samples and distances grow in step, and each distance is the
    // length walked up to its sample. A single point makes no spans, and At then returns that
    // point.
    explicit SampledCurve(const std::vector<Vec2>& points) : m_samples{points.front()}, m_distances{0.0f} {
        const size_t last = points.size() - 1;
        for (size_t span = 0; span < last; ++span) {
            const Vec2 from = points[span];
            const Vec2 to = points[span + 1];
            // The direction at a point is half the way from its neighbour before to its neighbour
            // after. At either end of the route the end point stands in for the missing neighbour.
            const Vec2 leaving = (to - points[span == 0 ? 0 : span - 1]) * 0.5f;
            const Vec2 arriving = (points[std::min(span + 2, last)] - from) * 0.5f;
            for (int piece = 1; piece <= PIECES_PER_SPAN; ++piece) {
                const float t = static_cast<float>(piece) / PIECES_PER_SPAN;
                const float u = 1.0f - t;
                // The weights of a cubic Hermite curve. At t = 1 only the weight of the far point
                // is left, so the curve passes through every given point.
                const Vec2 sample = from * (u * u * (1.0f + 2.0f * t)) + to * (t * t * (1.0f + 2.0f * u)) +
                                    leaving * (t * u * u) - arriving * (t * t * u);
                m_distances.push_back(m_distances.back() + Distance(m_samples.back(), sample));
                m_samples.push_back(sample);
            }
        }
    }

    // Walks by distance, so that the speed does not depend on how far apart the points lie: on a
    // straight route through x = 0, 2 and 10, progress 0.5 gives x = 5, not 2. Eases such as
    // InBack and OutBack leave the range from 0 to 1, and the curve then stays at its ends.
    Vec2 At(float progress) const {
        const float distance = std::max(progress, 0.0f) * m_distances.back();
        // The first sample strictly farther than the distance. It is at least 1, as the first
        // distance is 0, and the two distances in the division below differ even when points
        // repeat.
        const size_t next = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
        if (next == m_samples.size()) {
            return m_samples.back();
        }
        const float along = (distance - m_distances[next - 1]) / (m_distances[next] - m_distances[next - 1]);
        return Lerp(m_samples[next - 1], m_samples[next], along);
    }

private:
    static constexpr int PIECES_PER_SPAN = 12;

    std::vector<Vec2> m_samples;
    std::vector<float> m_distances;
};

Tween FollowCurve(Node& node, NodeVector vector, std::vector<Vec2> points, float seconds) {
    // Runs when the tween begins, so the route starts from where the node is after any delay.
    const auto buildCurve = [&node, vector, points = std::move(points)] {
        std::vector<Vec2> route = points;
        const Vec2 start = (node.*vector.get)();
        // The added start gives the curve its first point even when no points were passed; the
        // node then stays in place.
        if (route.empty() || route.front() != start) {
            route.insert(route.begin(), start);
        }
        return SampledCurve(route);
    };
    return FromStartValue(&node, seconds, buildCurve,
                          [&node, vector](const SampledCurve& curve, float progress) {
                              (node.*vector.set)(curve.At(progress));
                          });
}

// A swing that dies away: up to 1 at first, and exactly 0 at both ends.
struct PunchCurve {
    // The vibrato is a count of swings per second: 10 over 0.5 seconds gives 5. Two is the least,
    // one out and one back.
    PunchCurve(float seconds, int vibrato, float elasticity)
        : swings(std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds))),
          elasticity(Clamp01(elasticity)) {}

    // With 5 swings and elasticity 1 the turning points are 0, 1, -0.8, 0.6, -0.4 and 0. An
    // elasticity of 0 flattens the negative ones, so the value never passes the start to the other
    // side.
    float TurningPoint(int swing) const {
        if (swing == 0 || swing >= swings) {
            return 0.0f;
        }
        const float strength = 1.0f - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing % 2 == 1 ? strength : -strength * elasticity;
    }

    // With 5 swings, progress 0.3 is position 1.5, halfway through swing 1. OutQuad makes that
    // 0.75 of the way from 1 to -0.8, which is -0.35.
    float At(float progress) const {
        const float position = progress * static_cast<float>(swings);
        const int swing = static_cast<int>(position);
        const float eased = ApplyEase(Ease::OutQuad, position - static_cast<float>(swing));
        return Lerp(TurningPoint(swing), TurningPoint(swing + 1), eased);
    }

    int swings;
    float elasticity;
};

Tween PunchVector(Node& node, NodeVector vector, Vec2 punch, float seconds, PunchCurve curve) {
    const auto valueAt = [=](Vec2 start, float progress) { return start + punch * curve.At(progress); };
    // Each swing already has its own ease; the default one on top would crowd the swings towards
    // the beginning.
    return AnimateVector(node, vector, seconds, valueAt).SetEase(Ease::Linear);
}

} // namespace

Tween MoveTo(Node& node, Vec2 position, float seconds) {
    return VectorTo(node, WORLD_POSITION, position, seconds);
}

Tween MoveYTo(Node& node, float y, float seconds) {
    return AxisTo(node, WORLD_POSITION, 1, y, seconds);
}

// Adds a parabola for each jump to a straight path. With height 10 and 2 jumps, progress 0.25 is
// the middle of the first jump and adds 10. At progress 1 the remainder is 0, so the node lands
// exactly on the position.
Tween JumpTo(Node& node, Vec2 position, float height, int jumps, float seconds) {
    const auto valueAt = [=](Vec2 start, float progress) {
        const float intoJump = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        return Between(start, position, progress) + Vec2(0.0f, 4.0f * height * intoJump * (1.0f - intoJump));
    };
    return AnimateVector(node, WORLD_POSITION, seconds, valueAt).SetEase(Ease::Linear);
}

Tween MoveAlong(Node& node, std::vector<Vec2> points, float seconds) {
    return FollowCurve(node, WORLD_POSITION, std::move(points), seconds);
}

Tween LocalMoveTo(Node& node, Vec2 position, float seconds) {
    return VectorTo(node, LOCAL_POSITION, position, seconds);
}

Tween LocalMoveXTo(Node& node, float x, float seconds) {
    return AxisTo(node, LOCAL_POSITION, 0, x, seconds);
}

Tween AnchorMoveTo(Node& node, Vec2 position, float seconds) {
    return VectorTo(node, ANCHORED_POSITION, position, seconds);
}

Tween AnchorMoveXTo(Node& node, float x, float seconds, bool wholeUnits) {
    return AxisTo(node, ANCHORED_POSITION, 0, x, seconds, wholeUnits);
}

Tween AnchorMoveYTo(Node& node, float y, float seconds, bool wholeUnits) {
    return AxisTo(node, ANCHORED_POSITION, 1, y, seconds, wholeUnits);
}

Tween ScaleTo(Node& node, Vec2 scale, float seconds) {
    return VectorTo(node, LOCAL_SCALE, scale, seconds);
}

Tween ScaleTo(Node& node, float scale, float seconds) {
    return ScaleTo(node, Vec2(scale), seconds);
}

Tween ScaleXTo(Node& node, float x, float seconds) {
    return AxisTo(node, LOCAL_SCALE, 0, x, seconds);
}

Tween ScaleYTo(Node& node, float y, float seconds) {
    return AxisTo(node, LOCAL_SCALE, 1, y, seconds);
}

// Blends the plain numbers and does not look for the shorter way round: from 350 to 10 it turns
// back through 340 degrees.
Tween RotateTo(Node& node, float degrees, float seconds) {
    return ValueTo(
        &node, [&node] { return node.Rotation(); }, degrees, seconds,
        [&node](float value) { node.SetRotation(value); });
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // The swings are counted from the duration given here, so it goes to the curve as well as to
    // the tween.
    return PunchVector(node, LOCAL_SCALE, punch, seconds, PunchCurve(seconds, vibrato, elasticity));
}

// The start is fixed by the caller, so there is nothing to read at the beginning and no begin
// function.
Tween ValueTo(Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Tween::Create(owner, seconds, nullptr, [=](float progress) { set(Between(from, to, progress)); });
}

// Calls the getter once, when the tween begins after its delay, so changes made before that are
// taken into account.
Tween ValueTo(Object* owner, std::function<float()> get, float to, float seconds,
              std::function<void(float)> set) {
    return FromStartValue(owner, seconds, std::move(get),
                          [=](float start, float progress) { set(Between(start, to, progress)); });
}

Tween ColorValueTo(Object* owner, std::function<Color()> get, Color to, float seconds,
                   std::function<void(Color)> set) {
    return FromStartValue(owner, seconds, std::move(get),
                          [=](Color start, float progress) { set(Between(start, to, progress)); });
}

} // namespace Tavrelo

/*
 * Turns the text of rectangle attributes into a node's anchors, pivot, position and size. Read
 * only stores what it recognises, so different attributes may come in any order and a repeated one
 * replaces the earlier value. ApplyTo then combines the stored values, because stretching an axis
 * changes its anchors, size and position together.
 */
#include "engine/scene/AuthoredRect.h"

namespace Tavrelo {

namespace {

std::optional<Vec2> NamedPoint(std::string_view name) {
    // Fractions of a rectangle with y growing upwards, so the top edge is 1.
    static const std::pair<std::string_view, Vec2> POINTS[] = {
        {"top-left", {0.0f, 1.0f}},    {"top", {0.5f, 1.0f}},    {"top-right", {1.0f, 1.0f}},
        {"left", {0.0f, 0.5f}},        {"center", {0.5f, 0.5f}}, {"right", {1.0f, 0.5f}},
        {"bottom-left", {0.0f, 0.0f}}, {"bottom", {0.5f, 0.0f}}, {"bottom-right", {1.0f, 0.0f}},
    };
    for (const auto& [pointName, point] : POINTS) {
        if (pointName == name) {
            return point;
        }
    }
    return std::nullopt;
}

Vec2 ReadPoint(const FieldText& field) {
    const std::optional<Vec2> named = NamedPoint(field.text);
    return named ? *named : field.As<Vec2>();
}

} // namespace

bool AuthoredRect::Read(std::string_view attribute, const FieldText& field) {
    if (attribute == "size") {
        m_size = field.As<Vec2>();
    } else if (attribute == "at") {
        m_position = field.As<Vec2>();
    } else if (attribute == "pivot") {
        m_pivot = ReadPoint(field);
    } else if (attribute == "anchor") {
        ReadAnchors(field);
    } else if (attribute == "stretch") {
        ReadStretch(field);
    } else {
        return false;
    }
    return true;
}

void AuthoredRect::ReadAnchors(const FieldText& field) {
    // A named point is ruled out first, since Numbers throws on a word such as "top-left".
    const std::vector<float> numbers = NamedPoint(field.text) ? std::vector<float>() : field.Numbers();
    if (numbers.size() == 4) {
        m_anchorMin = {numbers[0], numbers[1]};
        m_anchorMax = {numbers[2], numbers[3]};
    } else {
        m_anchorMin = m_anchorMax = ReadPoint(field);
    }
}

void AuthoredRect::ReadStretch(const FieldText& field) {
    const std::string_view axes = field.text.substr(0, field.text.find(' '));
    if (axes != "both" && axes != "x" && axes != "y" && axes != "none") {
        field.Reject("both, x, y or none");
    }
    m_stretched = {axes == "both" || axes == "x", axes == "both" || axes == "y"};

    const FieldText marginText{field.text.substr(axes.size()), field.node, field.templateRoot};
    const std::vector<float> margins = marginText.Numbers();
    // No margin means zero, and one serves all sides. Two depend on the axes: "both 10 30" puts 10
    // at both ends of x and 30 at both ends of y, while "x 10 30" puts 10 at the low end and 30 at
    // the high end.
    if (margins.size() <= 1) {
        m_lowMargin = m_highMargin = Vec2(margins.empty() ? 0.0f : margins[0]);
    } else if (margins.size() == 2 && axes == "both") {
        m_lowMargin = m_highMargin = Vec2(margins[0], margins[1]);
    } else if (margins.size() == 2) {
        m_lowMargin = Vec2(margins[0]);
        m_highMargin = Vec2(margins[1]);
    } else if (margins.size() == 4) {
        m_lowMargin = {margins[0], margins[1]};
        m_highMargin = {margins[2], margins[3]};
    } else {
        field.Reject("followed by one, two or four margins");
    }
}

void AuthoredRect::ApplyTo(Node& node) const {
    Vec2 anchorMin = m_anchorMin;
    Vec2 anchorMax = m_anchorMax;
    Vec2 position = m_position;
    Vec2 sizeDelta = m_size.value_or(m_naturalSize);
    for (int axis = 0; axis < 2; ++axis) {
        if (m_stretched[axis]) {
            anchorMin[axis] = 0.0f;
            anchorMax[axis] = 1.0f;
            // Margins 10 and 30 with pivot 0.5 give a size delta of -40 and shift the position by
            // 10 - 20 = -10, on top of any "at" value.
            sizeDelta[axis] = -m_lowMargin[axis] - m_highMargin[axis];
            position[axis] += m_lowMargin[axis] + sizeDelta[axis] * m_pivot[axis];
        } else if (!m_size && anchorMin[axis] != anchorMax[axis]) {
            // Anchors that differ already span a length, so the natural size is not added to it;
            // an explicit size is kept.
            sizeDelta[axis] = 0.0f;
        }
    }
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPivot(m_pivot);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(sizeDelta);
}

} // namespace Tavrelo

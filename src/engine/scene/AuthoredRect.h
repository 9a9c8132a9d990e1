#pragma once

#include "engine/scene/FieldText.h"

#include <array>
#include <optional>
#include <string_view>

namespace Tavrelo {

// What a template, and the templates that it uses, say about one node's rectangle. The attributes depend on
// each other, so they are gathered first and applied together.
class AuthoredRect {
public:
    // False when the attribute is not about the rectangle.
    bool Read(std::string_view attribute, const FieldText& field);
    // The size when no attribute gives one.
    void SetNaturalSize(Vec2 size) { m_naturalSize = size; }
    void ApplyTo(Node& node) const;

private:
    void ReadAnchors(const FieldText& field);
    void ReadStretch(const FieldText& field);

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_position{0.0f, 0.0f};
    std::optional<Vec2> m_size;
    Vec2 m_naturalSize{100.0f, 100.0f};
    std::array<bool, 2> m_stretched{};
    Vec2 m_lowMargin{0.0f, 0.0f};
    Vec2 m_highMargin{0.0f, 0.0f};
};

} // namespace Tavrelo

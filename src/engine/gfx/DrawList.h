#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/Bitmap.h"

#include <span>

namespace Tavrelo {

class Picture;

// Positions are pixels from the surface's top left corner; a picture's own run from 0 to 1 the same way.
struct DrawVertex {
    Vec2 position{};
    Pixel color;
    Vec2 uv{};
};

enum class BlendMode { Normal, Additive };

struct ClipBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return left >= right || top >= bottom; }
    ClipBox Within(const ClipBox& other) const;
    bool operator==(const ClipBox&) const = default;
};

// Triangles that share a brush are drawn in one call. Without a picture they are plain colour.
struct Brush {
    const Picture* picture = nullptr;
    int halvings = 0;
    BlendMode blend = BlendMode::Normal;
    ClipBox clip;

    bool operator==(const Brush&) const = default;
};

// One frame's triangles, back to front. It keeps its memory from frame to frame.
class DrawList {
public:
    // What is drawn between BeginContent and BeginStencil shows only where the alpha of what is drawn
    // between BeginStencil and EndMask allows. Masks nest.
    enum class Step { Triangles, BeginContent, BeginStencil, EndMask };

    struct Command {
        Step step = Step::Triangles;
        Brush brush;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void Clear();

    // Gives the vertices that the indices refer to, for the caller to fill at once.
    std::span<DrawVertex> AddTriangles(const Brush& brush, std::size_t vertexCount,
                                       std::span<const int> indices);
    // The three steps of one mask are given the same area.
    void AddMaskStep(Step step, const ClipBox& area);

    std::span<const Command> Commands() const { return m_commands; }
    std::span<const DrawVertex> Vertices() const { return m_vertices; }
    // Each counts from its command's first vertex.
    std::span<const int> Indices() const { return m_indices; }

private:
    std::vector<Command> m_commands;
    std::vector<DrawVertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace Tavrelo

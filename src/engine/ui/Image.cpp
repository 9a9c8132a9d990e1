/*
 * Turns a sprite, or a plain rectangle, into the mesh that shows it. The setters store a value and
 * mark the mesh dirty; BuildMesh later picks slices, tiles or one whole piece. Slices and the
 * whole piece go through AddPiece, which applies the fill or the crop, while tiles are cropped on
 * their own. Positions grow upwards but texture rows grow downwards, so each step that pairs them
 * flips the vertical axis.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Registry.h"

#include <glm/geometric.hpp>
#include <numbers>

namespace Tavrelo {

LUMFERN_COMPONENT(Image)
    .Field("sprite", &Image::SetSprite)
    .Field("type", &Image::SetType)
    .Field("aspect", &Image::SetAspect)
    .Field("preserveAspect", &Image::SetPreserveAspect)
    .Field("borderScale", &Image::SetBorderScale)
    .Field("fill", &Image::SetFillMethod)
    .Field("fillOrigin", &Image::SetFillOrigin)
    .Field("fillAmount", &Image::SetFillAmount)
    .Field("clockwise", &Image::SetFillClockwise)
    .Field("opaque", &Image::SetOpaque);
LUMFERN_COMPONENT(VectorImage);

namespace {

const Shorthand s_spriteShorthand("sprite", [](const FieldText& field) {
    field.node.GetOrAdd<Image>().SetSprite(field.As<Sprite>());
});

// The texture region under a part of an area that shows the whole region.
Rect RegionUnder(const Rect& part, const Rect& area, const Rect& uv) {
    // The texture's y starts at the top of the area. For an area 100 high over a full region, the
    // part from 0 to 25 gets y 0.75 and height 0.25.
    const Vec2 scale(uv.width / area.width, uv.height / area.height);
    return {uv.x + (part.x - area.x) * scale.x,
            uv.y + (area.y + area.height - part.y - part.height) * scale.y, part.width * scale.x,
            part.height * scale.y};
}

void AddCropped(Mesh& mesh, const Rect& area, const Rect& uv, const Rect& window) {
    const float left = std::max(area.x, window.x);
    const float bottom = std::max(area.y, window.y);
    const Rect part{left, bottom, std::min(area.x + area.width, window.x + window.width) - left,
                    std::min(area.y + area.height, window.y + window.height) - bottom};
    // Areas that do not overlap give a negative width or height here and add nothing.
    if (part.width > 0 && part.height > 0) {
        mesh.AddQuad(part, RegionUnder(part, area, uv));
    }
}

// A rectangle with up to two corners cut off.
struct CutShape {
    // A line cuts a convex shape at two points at most and so adds no more than one corner. Two
    // cuts of a rectangle leave at most six, which fits.
    std::array<MeshVertex, 8> corners;
    std::size_t count = 0;

    // Keeps the side of a line through a point that the normal points to.
    CutShape Keep(Vec2 point, Vec2 normal) const {
        CutShape kept;
        for (std::size_t i = 0; i < count; ++i) {
            const MeshVertex& from = corners[i];
            const MeshVertex& to = corners[(i + 1) % count];
            const float fromSide = glm::dot(from.position - point, normal);
            const float toSide = glm::dot(to.position - point, normal);
            if (fromSide >= 0) {
                kept.corners.at(kept.count++) = from;
            }
            // A corner exactly on the line gives a product of zero. It is kept once, as a corner,
            // and not added again as a crossing.
            if (fromSide * toSide < 0) {
                // Distances of 3 and -1 give a share of 0.75, so the new corner lies three
                // quarters of the way along, in position and texture alike.
                const float share = fromSide / (fromSide - toSide);
                kept.corners.at(kept.count++) = {from.position + (to.position - from.position) * share,
                                                 from.uv + (to.uv - from.uv) * share};
            }
        }
        return kept;
    }
};

} // namespace

void Image::SetSprite(Sprite sprite) {
    if (sprite != m_sprite) {
        SetMeshDirty();
    }
    m_sprite = std::move(sprite);
}

void Image::SetType(ImageType type) {
    m_type = type;
    SetMeshDirty();
}

// True for Filled as well as Sliced. A kept aspect turns slicing off, since the whole picture is
// then scaled evenly.
bool Image::IsSliced() const {
    if (!m_sprite || PreserveAspect() || m_type == ImageType::Simple || m_type == ImageType::Tiled) {
        return false;
    }
    const SpriteBorder& border = m_sprite.Border();
    return border.left + border.right + border.bottom + border.top > 0;
}

void Image::SetBorderScale(float scale) {
    m_borderScale = scale;
    SetMeshDirty();
}

void Image::SetAspect(ImageAspect aspect) {
    m_aspect = aspect;
    SetMeshDirty();
}

void Image::SetFillAmount(float amount) {
    // Written so that a NaN, which fails every comparison, becomes 0 as negative amounts do.
    m_fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
    SetMeshDirty();
}

// Going through SetType also marks the mesh dirty. A different type set afterwards wins over the
// fill, so the order of the calls matters.
void Image::SetFillMethod(FillMethod method) {
    m_fillMethod = method;
    SetType(ImageType::Filled);
}

void Image::SetFillOrigin(FillOrigin origin) {
    m_fillOrigin = origin;
    SetType(ImageType::Filled);
}

void Image::SetFillClockwise(bool clockwise) {
    m_fillClockwise = clockwise;
    SetType(ImageType::Filled);
}

Vec2 Image::NativeSize() const {
    return m_sprite ? m_sprite.Size() : Vec2(0);
}

void Image::SetNativeSize() {
    if (NativeSize() != Vec2(0)) {
        GetNode().SetSize(NativeSize());
    }
}

Texture* Image::MainTexture() const {
    return m_sprite ? m_sprite.GetTexture().get() : nullptr;
}

// In a 200 by 100 rectangle a 50 by 50 sprite has scales of 4 and 2: Fit draws it 100 by 100,
// Cover 200 by 200. The pivot stays at the local origin, so it also decides how spare or cropped
// space is shared between the sides. Without a usable size the rectangle is taken as it is.
Rect Image::DrawnArea(Vec2 size) const {
    const Rect area = GetNode().LocalRect();
    if (!PreserveAspect() || size.x <= 0 || size.y <= 0) {
        return area;
    }
    const Vec2 scales = GetNode().Size() / size;
    size *= m_aspect == ImageAspect::Fit ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    const Vec2 corner = -size * GetNode().Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

void Image::BuildMesh(Mesh& mesh) {
    // The steps below divide by the width and height, and the tile loops advance by a share of
    // them, so an empty node must stop here.
    if (GetNode().Width() <= 0 || GetNode().Height() <= 0) {
        return;
    }
    if (IsSliced()) {
        AddSlices(mesh);
    } else if (m_sprite && m_type == ImageType::Tiled) {
        AddTiles(mesh);
    } else {
        AddWhole(mesh);
    }
}

void Image::AddWhole(Mesh& mesh) const {
    AddPiece(mesh, DrawnArea(NativeSize()), m_sprite ? m_sprite.Uv() : Rect{0, 0, 1, 1});
}

void Image::AddSlices(Mesh& mesh) const {
    const Rect area = GetNode().LocalRect();
    const Rect uv = m_sprite.Uv();
    const Vec2 size = m_sprite.Size();
    const SpriteBorder& border = m_sprite.Border();

    // A border that does not fit shrinks on both axes alike, which keeps round corners round.
    float scale = m_borderScale;
    if (border.left + border.right > 0) {
        // Borders of 20 and 20 in a width of 30 lower the scale to 0.75. Each side is then 15 wide
        // and the middle column, left with no width, is dropped by AddPiece.
        scale = std::min(scale, area.width / (border.left + border.right));
    }
    if (border.bottom + border.top > 0) {
        scale = std::min(scale, area.height / (border.bottom + border.top));
    }

    const float right = area.x + area.width;
    const float top = area.y + area.height;
    const std::array xs{area.x, area.x + border.left * scale, right - border.right * scale, right};
    const std::array ys{area.y, area.y + border.bottom * scale, top - border.top * scale, top};
    const std::array us{0.0f, border.left / size.x, 1 - border.right / size.x, 1.0f};
    // Runs from 1 to 0 because the rows are built from the bottom up. A row's upper edge, at row +
    // 1, therefore has the smaller value and starts its region.
    const std::array vs{1.0f, 1 - border.bottom / size.y, border.top / size.y, 0.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddPiece(mesh, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                     {uv.x + us[column] * uv.width, uv.y + vs[row + 1] * uv.height,
                      (us[column + 1] - us[column]) * uv.width, (vs[row] - vs[row + 1]) * uv.height});
        }
    }
}

void Image::AddTiles(Mesh& mesh) const {
    constexpr float MOST_TILES_ACROSS = 100;
    const Rect area = GetNode().LocalRect();
    // A sprite 4 wide in an area 1000 wide is drawn 10 wide, which bounds the number of quads. It
    // also keeps the step above zero for a tiny sprite or a border scale of 0, so that the loops
    // end.
    const float width = std::max(m_sprite.Size().x * m_borderScale, area.width / MOST_TILES_ACROSS);
    const float height = std::max(m_sprite.Size().y * m_borderScale, area.height / MOST_TILES_ACROSS);
    // Tiles start at the top left corner, so the cropped ones fall at the right and bottom edges.
    for (float top = area.y + area.height; top > area.y; top -= height) {
        for (float left = area.x; left < area.x + area.width; left += width) {
            AddCropped(mesh, {left, top - height, width, height}, m_sprite.Uv(), area);
        }
    }
}

// Called once for a whole picture and nine times for a sliced one. Both fills are measured on the
// full drawn area and not on the piece, so the cut runs straight across all slices.
void Image::AddPiece(Mesh& mesh, const Rect& area, const Rect& uv) const {
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    const bool partlyFilled = m_type == ImageType::Filled && m_fillAmount < 1;
    if (partlyFilled && m_fillMethod == FillMethod::Radial) {
        AddRadialPiece(mesh, area, uv);
    } else if (partlyFilled) {
        AddCropped(mesh, area, uv, FilledArea());
    } else if (m_aspect == ImageAspect::Cover) {
        AddCropped(mesh, area, uv, GetNode().LocalRect());
    } else {
        mesh.AddQuad(area, uv);
    }
}

// Start and length refer into the copied area, and the start must move while the length is still
// whole. A width of 200 from x -100, filled to 0.25 from the right, starts at 50 and is 50 long.
// With no origin set, the fill begins at the left or bottom.
Rect Image::FilledArea() const {
    Rect area = DrawnArea(NativeSize());
    const bool vertical = m_fillMethod == FillMethod::Vertical;
    float& start = vertical ? area.y : area.x;
    float& length = vertical ? area.height : area.width;
    if (m_fillOrigin == FillOrigin::Right || m_fillOrigin == FillOrigin::Top) {
        start += length * (1 - m_fillAmount);
    }
    length *= m_fillAmount;
    return area;
}

void Image::AddRadialPiece(Mesh& mesh, const Rect& area, const Rect& uv) const {
    constexpr float HALF_TURN = std::numbers::pi_v<float>;
    const Rect whole = DrawnArea(NativeSize());
    // The centre of the whole picture, shared by its slices, and not that of this piece.
    const Vec2 centre(whole.x + whole.width / 2, whole.y + whole.height / 2);
    const CutShape quad{{{{{area.x, area.y}, {uv.x, uv.y + uv.height}},
                          {{area.x + area.width, area.y}, {uv.x + uv.width, uv.y + uv.height}},
                          {{area.x + area.width, area.y + area.height}, {uv.x + uv.width, uv.y}},
                          {{area.x, area.y + area.height}, {uv.x, uv.y}}}},
                        4};

    // The origins are listed anticlockwise from the left. Each half of the sweep is a convex wedge.
    const float origin = HALF_TURN + int(m_fillOrigin.value_or(FillOrigin::Top)) * HALF_TURN / 2;
    // Half of the sweep. Two half planes can only enclose up to half a turn, so a fill of more
    // than 0.5 needs two wedges.
    const float wedge = m_fillAmount * HALF_TURN;
    // Angles grow anticlockwise, so a clockwise fill ends at the origin. From the top at 0.25, the
    // origin is 450 degrees and the wedges run from 360 to 405 and on to 450, covering the upper
    // right quarter.
    const float first = m_fillClockwise ? origin - 2 * wedge : origin;
    const auto leftOf = [](float angle) { return Vec2(-std::sin(angle), std::cos(angle)); };
    for (int half = 0; half < 2 && wedge > 0; ++half) {
        const float from = first + half * wedge;
        const CutShape part = quad.Keep(centre, leftOf(from)).Keep(centre, -leftOf(from + wedge));
        mesh.AddPolygon(std::span(part.corners).first(part.count));
    }
}

} // namespace Tavrelo

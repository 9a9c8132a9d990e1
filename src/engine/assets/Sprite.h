#pragma once

#include "engine/assets/Texture.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrelo {

// The edges of a nine-sliced sprite that do not stretch, in canvas units.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

struct SpriteData {
    std::string name;
    std::shared_ptr<Texture> texture;
    // In pixels from the texture's top left corner; none for the whole texture.
    std::optional<Rect> region;
    // In canvas units.
    Vec2 size{0.0f, 0.0f};
    SpriteBorder border;
    Vec2 pivot{0.5f, 0.5f};
};

// A handle to a named part of a texture. It is cheap to copy, and tests false when empty.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(SpriteData data) : m_data(std::make_shared<const SpriteData>(std::move(data))) {}
    // The whole texture, one canvas unit to a pixel.
    static Sprite FromTexture(std::shared_ptr<Texture> texture);
    // By "bundle/name". One that is missing is a logged error and gives an empty handle.
    static Sprite Load(std::string_view path);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Sprite&) const = default;

    // These need a sprite that is not empty. Names from bundles end in ".png".
    const std::string& Name() const { return Data().name; }
    const std::shared_ptr<Texture>& GetTexture() const { return Data().texture; }
    Vec2 Size() const { return Data().size; }
    const SpriteBorder& Border() const { return Data().border; }
    Vec2 Pivot() const { return Data().pivot; }
    // The region as fractions of the texture, from its top left corner.
    Rect Uv() const;

private:
    friend class Bundle;

    const SpriteData& Data() const;

    std::shared_ptr<const SpriteData> m_data;
};

} // namespace Tavrelo

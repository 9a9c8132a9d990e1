/*
 * Makes sprite handles from textures or bundle paths and works out which part of the texture they
 * show. The accessors go through Data, which throws on an empty handle.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace Tavrelo {

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture) {
        return {};
    }
    SpriteData data;
    // Read before the texture is moved away on the next line.
    data.size = Vec2(texture->Width(), texture->Height());
    data.texture = std::move(texture);
    return Sprite(std::move(data));
}

Sprite Sprite::Load(std::string_view path) {
    const Sprite sprite = Assets::FindSprite(path);
    if (!sprite) {
        Log::Error("There is no sprite \"{}\"", path);
    }
    return sprite;
}

Rect Sprite::Uv() const {
    const std::optional<Rect>& region = Data().region;
    if (!region) {
        return {0.0f, 0.0f, 1.0f, 1.0f};
    }
    // A region from (64, 0) to (128, 64) in a 256 by 128 texture gives (0.25, 0) to (0.5, 0.5).
    const Vec2 whole(GetTexture()->Width(), GetTexture()->Height());
    return Rect::FromCorners(region->Min() / whole, region->Max() / whole);
}

const SpriteData& Sprite::Data() const {
    if (!m_data) {
        throw std::logic_error("An empty sprite was used");
    }
    return *m_data;
}

} // namespace Tavrelo

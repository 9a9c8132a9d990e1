/*
 * Limits which sprites an image with its own split material may show, and copies its two textures
 * into that material. The order of calls matters: the material comes first, since the texture
 * setters write only to one that exists, then the colour texture, then the sprite.
 */
#include "ui/widgets/AlphaChannelSplitableImage.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(AlphaChannelSplitableImage)
    .Field("isAlphaChannelSplit", &AlphaChannelSplitableImage::isAlphaChannelSplit);

void AlphaChannelSplitableImage::SetSpriteRGB(Sprite sprite) {
    if (!m_IsCloneFromSplitDefaultMaterial) {
        SetSprite(std::move(sprite));
    } else if (m_TextureRGB) {
        // A sprite cut from another texture is replaced by an empty one, which clears the picture.
        SetSprite(sprite && sprite.GetTexture() == m_TextureRGB ? sprite : Sprite());
    } else if (sprite) {
        // The sprite already set stays. An empty sprite is ignored here without a log entry.
        Log::Error("m_TextureRGB is null ");
    }
}

void AlphaChannelSplitableImage::SetIsCloneFromSplitDefaultMaterial(bool clone) {
    m_IsCloneFromSplitDefaultMaterial = clone;
    if (clone) {
        // Each image gets a copy, so its textures do not end up in the shared default. Passing
        // false later leaves this material in place.
        m_material = std::make_shared<Material>(AlphaChannelSplitDefaultMaterial());
    }
}

const Material& AlphaChannelSplitableImage::AlphaChannelSplitDefaultMaterial() {
    static const Material material{"Material_AlphaChannelSplit"};
    return material;
}

void AlphaChannelSplitableImage::SetTextureRGB(std::shared_ptr<Texture> texture) {
    m_TextureRGB = std::move(texture);
    if (m_material) {
        m_material->mainTex = m_TextureRGB;
    }
}

void AlphaChannelSplitableImage::SetTextureAlpha(std::shared_ptr<Texture> texture) {
    m_TextureAlpha = std::move(texture);
    if (m_material) {
        m_material->mainTexA = m_TextureAlpha;
    }
}

} // namespace Tavrelo::Framework

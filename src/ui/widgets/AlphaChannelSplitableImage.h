#pragma once

#include "engine/ui/Image.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

// Names the textures that a sheet's colour and alpha come from. Baked pictures carry their own alpha, so an
// image looks the same with any material or none.
struct Material {
    std::string name;
    std::shared_ptr<Texture> mainTex;
    std::shared_ptr<Texture> mainTexA;
};

// An image for the sprites of the world and plant sheets, whose names end in "_RGB".
class AlphaChannelSplitableImage : public Image {
public:
    // Tells whoever fills the image to ask for the "_RGB" sprite.
    bool isAlphaChannelSplit = true;

    const Sprite& SpriteRGB() const { return GetSprite(); }
    // With a material of its own, the image shows only sprites of its colour texture.
    void SetSpriteRGB(Sprite sprite);

    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }
    bool IsCloneFromSplitDefaultMaterial() const { return m_IsCloneFromSplitDefaultMaterial; }
    void SetIsCloneFromSplitDefaultMaterial(bool clone);
    static const Material& AlphaChannelSplitDefaultMaterial();

    const std::shared_ptr<Texture>& TextureRGB() const { return m_TextureRGB; }
    void SetTextureRGB(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& TextureAlpha() const { return m_TextureAlpha; }
    void SetTextureAlpha(std::shared_ptr<Texture> texture);

private:
    std::shared_ptr<Material> m_material;
    std::shared_ptr<Texture> m_TextureRGB;
    std::shared_ptr<Texture> m_TextureAlpha;
    bool m_IsCloneFromSplitDefaultMaterial = false;
};

} // namespace Tavrelo::Framework

#pragma once

#include "engine/assets/Sprite.h"
#include "state/rules/PlantEnums.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Tavrelo::Game {

struct PlantCropOffset;

// Finds and keeps the parts from which a plant is drawn: a body and a face for each kind and stage. What is
// missing comes back empty, and is looked for again the next time.
class PlantPictures {
public:
    std::shared_ptr<const PlantCropOffset> GetPlantCropOffset(int worldLevel, int plantResourceOrder,
                                                              int stage, bool isBody,
                                                              EnumPlantEmotionType emotionType);
    Sprite GetPlantPartSprite(int worldLevel, const std::string& plantResourceId, int plantResourceOrder,
                              int stage, bool isBody, EnumPlantEmotionType emotionType);
    // Pictures carry their own alpha, so the colour and the alpha texture of a stage are one.
    std::shared_ptr<Texture> GetPlantTexture(int worldLevel, const std::string& plantResourceId,
                                             int plantResourceOrder, int stage);

    void ClearCachedPlantPartSprites() { m_cachedPlantPartSprites.clear(); }
    void ClearCachedPlantTextures() { m_cachedPlantTextures.clear(); }

private:
    std::unordered_map<int, std::shared_ptr<const PlantCropOffset>> m_cachedCropOffsets;
    std::unordered_map<int, Sprite> m_cachedPlantPartSprites;
    std::unordered_map<int, std::shared_ptr<Texture>> m_cachedPlantTextures;
};

} // namespace Tavrelo::Game

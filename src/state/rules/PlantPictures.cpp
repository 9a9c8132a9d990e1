/*
 * Finds crop offsets, sprites and textures of plant parts and keeps them in three maps under the
 * same kind of number key. Offsets are read from the database a whole world at a time, while
 * sprites are loaded singly. A texture is taken from the body sprite, so asking for one can fill
 * the sprite map as well. It then stays in its own map even when the sprites are cleared.
 */
#include "state/rules/PlantPictures.h"

#include "framework/AssetManager.h"
#include "state/storage/DBController.h"

namespace Tavrelo::Game {
namespace {

// keyPart supplies the tens in the picture key, and suffix is the matching piece of the file name.
struct PlantPart {
    int keyPart;
    const char* suffix;
};

PlantPart PartOfPlant(bool isBody, EnumPlantEmotionType emotionType) {
    // The emotion is ignored for a body, so one cached body serves all the faces of a stage.
    if (isBody) {
        return {10, "body"};
    }
    switch (emotionType) {
    case EnumPlantEmotionType::Happy:
        return {40, "drag_emotion"};
    case EnumPlantEmotionType::Surprise:
        return {30, "hit_emotion"};
    default:
        return {20, "normal_emotion"};
    }
}

// The plant database's rows have the same keys.
int PictureKey(int worldLevel, int plantResourceOrder, int stage, int keyPart) {
    // World level 2, order 3, stage 1 and key part 40 give 20000 + 300 + 1 + 40 = 20341. Keys stay
    // distinct only while the order is below 100 and the stage below 10.
    return worldLevel * 10000 + plantResourceOrder * 100 + stage + keyPart;
}

} // namespace

std::shared_ptr<const PlantCropOffset> PlantPictures::GetPlantCropOffset(int worldLevel,
                                                                         int plantResourceOrder, int stage,
                                                                         bool isBody,
                                                                         EnumPlantEmotionType emotionType) {
    const int key =
        PictureKey(worldLevel, plantResourceOrder, stage, PartOfPlant(isBody, emotionType).keyPart);
    if (const auto cached = m_cachedCropOffsets.find(key); cached != m_cachedCropOffsets.end()) {
        return cached->second;
    }
    // A world's pictures are laid out together, so the first miss reads all of that world's offsets.
    for (const PlantCropOffset& row : DBController::GetPlantsCropOffsets(worldLevel)) {
        // Entries already present are replaced by new objects; pointers handed out earlier keep
        // their old ones alive.
        m_cachedCropOffsets[row.key_id] = std::make_shared<const PlantCropOffset>(row);
    }
    const auto found = m_cachedCropOffsets.find(key);
    return found == m_cachedCropOffsets.end() ? nullptr : found->second;
}

Sprite PlantPictures::GetPlantPartSprite(int worldLevel, const std::string& plantResourceId,
                                         int plantResourceOrder, int stage, bool isBody,
                                         EnumPlantEmotionType emotionType) {
    const PlantPart part = PartOfPlant(isBody, emotionType);
    // A reference into the map, so the assignment below fills the cache. A failed load leaves the
    // entry empty, and the test finds it so next time.
    Sprite& sprite =
        m_cachedPlantPartSprites[PictureKey(worldLevel, plantResourceOrder, stage, part.keyPart)];
    if (!sprite) {
        const std::string name = fmt::format("{}_st{}", plantResourceId, stage);
        // For "rose" at stage 2 the body comes from "worlds/rose_st2" and is named
        // "rose_st2_body_RGB.png".
        sprite = Framework::AssetManager::LoadSprite("worlds/" + name,
                                                     fmt::format("{}_{}_RGB.png", name, part.suffix));
    }
    return sprite;
}

std::shared_ptr<Texture> PlantPictures::GetPlantTexture(int worldLevel, const std::string& plantResourceId,
                                                        int plantResourceOrder, int stage) {
    auto& texture = m_cachedPlantTextures[PictureKey(worldLevel, plantResourceOrder, stage, 0)];
    if (!texture) {
        const Sprite body = GetPlantPartSprite(worldLevel, plantResourceId, plantResourceOrder, stage, true,
                                               EnumPlantEmotionType::Smile);
        texture = body ? body.GetTexture() : nullptr;
    }
    return texture;
}

} // namespace Tavrelo::Game

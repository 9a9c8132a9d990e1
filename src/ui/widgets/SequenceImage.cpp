/*
 * Swaps the sprite of the Image on the same node, by frame count in one behaviour and by elapsed
 * time in the other. SequenceImage loads a sprite by name whenever its turn comes.
 * ImageSequenceTextureArray loads its whole folder in the first update after the folder is set,
 * then steps through the kept list.
 */
#include "ui/widgets/SequenceImage.h"

#include "engine/assets/Assets.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "framework/AssetManager.h"

namespace Tavrelo::Framework {

LUMFERN_COMPONENT(SequenceImage).Field("ImageNames", &SequenceImage::ImageNames);
LUMFERN_COMPONENT(ImageSequenceTextureArray)
    .Field("SequenceFolder", &ImageSequenceTextureArray::SetSequenceFolder);

void SequenceImage::OnUpdate() {
    constexpr int FRAMES_PER_PICTURE = 3;
    if (ImageNames.size() < 2 || FrameLoop::FrameCount() % FRAMES_PER_PICTURE != 0) {
        return;
    }
    // ImageNames is public and may have shrunk since the last picture, so the index is wrapped
    // before use, not after.
    m_Index %= ImageNames.size();
    Sibling<Image>().SetSprite(AssetManager::LoadAssetFromResources<Sprite>(ImageNames[m_Index++]));
}

void ImageSequenceTextureArray::SetSequenceFolder(const std::string& folder) {
    // The exchange stores the new folder and yields the old one, so setting the same folder again
    // keeps the loaded sprites.
    if (folder != std::exchange(m_SequenceFolder, folder)) {
        m_sprites.reset();
    }
}

void ImageSequenceTextureArray::Play(float delay) {
    CallAfter(delay, [this] {
        if (m_sprites && m_frameCounter + 1 < m_sprites->size()) {
            ++m_frameCounter;
        }
        m_shownSeconds = 0;
    });
}

void ImageSequenceTextureArray::OnUpdate() {
    constexpr float SECONDS_PER_PICTURE = 0.04f;
    if (!m_sprites) {
        m_sprites = Assets::LoadResourceSheet(m_SequenceFolder).LoadAllSprites();
    }
    if (m_sprites->empty()) {
        return;
    }
    m_frameCounter %= m_sprites->size();
    Sibling<Image>().SetSprite((*m_sprites)[m_frameCounter]);
    m_shownSeconds += FrameLoop::DeltaSeconds();
    if (m_shownSeconds >= SECONDS_PER_PICTURE) {
        // Keeps the remainder: 0.05 s shows the next picture and leaves 0.01 s towards the one
        // after.
        m_shownSeconds = std::fmod(m_shownSeconds, SECONDS_PER_PICTURE);
        ++m_frameCounter;
    }
}

} // namespace Tavrelo::Framework

#pragma once

#include "engine/assets/Sprite.h"
#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Framework {

// Shows built-in sprites in turn on its node's image, one every third frame.
class SequenceImage : public BaseBehaviour {
public:
    std::vector<std::string> ImageNames;

protected:
    void OnUpdate() override;

private:
    std::size_t m_Index = 0;
};

// Shows the sprites of a built-in folder in a loop, 25 to the second.
class ImageSequenceTextureArray : public BaseBehaviour {
public:
    const std::string& SequenceFolder() const { return m_SequenceFolder; }
    void SetSequenceFolder(const std::string& folder);
    // After the delay, steps to the next picture unless the last one shows, and begins its time anew.
    void Play(float delay);

protected:
    void OnUpdate() override;

private:
    std::string m_SequenceFolder;
    // None until the folder has been read.
    std::optional<std::vector<Sprite>> m_sprites;
    std::size_t m_frameCounter = 0;
    float m_shownSeconds = 0;
};

} // namespace Tavrelo::Framework

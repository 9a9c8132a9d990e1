#pragma once

#include "engine/anim/Ease.h"
#include "engine/assets/Sprite.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo {

class XmlFile;

enum class ClipProperty { Position, Offset, Scale, Rotation, Size, Alpha, Color, Sprite, Active };

// A value of any property: as many numbers as it needs, or a sprite.
struct ClipValue {
    std::array<float, 4> numbers{};
    Sprite sprite;
};

struct ClipKey {
    float time = 0.0f;
    ClipValue value;
    // How the value gets here from the key before.
    Ease ease = Ease::Linear;
};

// One property of one node over time.
struct ClipTrack {
    ClipValue ValueAt(float time) const;

    std::string path;
    ClipProperty property = ClipProperty::Position;
    // In order of time; never empty.
    std::vector<ClipKey> keys;
};

struct ClipEvent {
    float time = 0.0f;
    std::string name;
};

struct Clip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::string next;
    std::vector<ClipTrack> tracks;
    // In order of time.
    std::vector<ClipEvent> events;
};

// The clips and skins of one clip file (docs/templates.md).
struct ClipSet {
    // By "bundle/name"; each file is read once. Throws when there is none.
    static std::shared_ptr<const ClipSet> Load(std::string_view path);
    // Mistakes are logged with file and line, and the rest is kept.
    static std::shared_ptr<const ClipSet> Read(const XmlFile& file);

    std::string origin;
    std::map<std::string, Clip, std::less<>> clips;
    std::map<std::string, Clip, std::less<>> skins;
};

} // namespace Tavrelo

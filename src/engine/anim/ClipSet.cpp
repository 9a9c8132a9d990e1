/*
 * Turns clip files in XML into clips, and works out what a track shows at a given time. Load finds
 * a file and keeps its parsed form in a static map; Read goes down from clip or skin to track, key
 * and value. Expect turns a mistake into an exception, and elements are read inside
 * XmlFile::Checking, so that a bad track costs only itself. ValueAt relies on the order of keys
 * that ReadTrack has checked.
 */
#include "engine/anim/ClipSet.h"

#include "engine/assets/Assets.h"
#include "engine/assets/XmlFile.h"
#include "engine/core/Color.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrelo {

namespace {

struct LoadedClipSets {
    // The key shares ownership of the file, so its address cannot pass to another file while the
    // entry stands.
    std::map<std::shared_ptr<const XmlFile>, std::shared_ptr<const ClipSet>> byFile;
};

constexpr std::pair<std::string_view, ClipProperty> CLIP_PROPERTIES[] = {
    {"position", ClipProperty::Position}, {"offset", ClipProperty::Offset}, {"scale", ClipProperty::Scale},
    {"rotation", ClipProperty::Rotation}, {"size", ClipProperty::Size},     {"alpha", ClipProperty::Alpha},
    {"color", ClipProperty::Color},       {"sprite", ClipProperty::Sprite}, {"active", ClipProperty::Active},
};

void Expect(bool holds, std::string_view text, std::string_view expected) {
    if (!holds) {
        throw std::runtime_error(fmt::format("\"{}\" is not {}", text, expected));
    }
}

float ReadClipNumber(std::string_view text) {
    const std::optional<double> number = ParseDouble(text);
    // Must come before the dereference below, which needs a number to be there.
    Expect(number.has_value(), text, "a number");
    return static_cast<float>(*number);
}

ClipProperty ReadProperty(std::string_view name) {
    const auto found = std::ranges::find(CLIP_PROPERTIES, name, [](const auto& row) { return row.first; });
    Expect(found != std::end(CLIP_PROPERTIES), name, "a property of a track");
    return found->second;
}

ClipValue ReadClipValue(ClipProperty property, const std::vector<std::string>& words) {
    const std::string text = Join(words, " ");
    ClipValue value;
    if (property == ClipProperty::Sprite) {
        value.sprite = Assets::FindSprite(text);
        Expect(static_cast<bool>(value.sprite), text, "a sprite that exists");
    } else if (property == ClipProperty::Color) {
        const std::optional<Color> color = Color::Parse(text);
        Expect(color.has_value(), text, "a colour");
        value.numbers = {color->r, color->g, color->b, color->a};
    } else if (property == ClipProperty::Active) {
        Expect(text == "true" || text == "false", text, "true or false");
        value.numbers[0] = text == "true" ? 1.0f : 0.0f;
    } else {
        // The count also keeps front and back from being called on an empty list. With one word
        // both return the same one, so "2" gives 2 and 2, while "3 4" gives 3 and 4.
        Expect(words.size() == 1 || words.size() == 2, text, "one or two numbers");
        value.numbers = {ReadClipNumber(words.front()), ReadClipNumber(words.back())};
    }
    return value;
}

// Reads "0.5: 10 20 OutBack" as time 0.5, the numbers 10 and 20, and the ease OutBack. The last
// word counts as an ease only when another word stands before it; without one the key takes the
// ease of its track.
ClipKey ReadKey(std::string_view text, ClipProperty property, Ease trackEase) {
    const size_t colon = text.find(':');
    Expect(colon != std::string_view::npos, text, "a key, written time: value");
    std::vector<std::string> words = Split(text.substr(colon + 1), ' ');
    // The space after the colon and doubled spaces leave empty words behind.
    std::erase(words, "");
    const std::optional<Ease> ease = words.size() > 1 ? ParseEnum<Ease>(words.back()) : std::nullopt;
    if (ease) {
        words.pop_back();
    }
    // These two have nothing in between, so Step holds the old value until the key's time,
    // whatever ease is written.
    const bool jumps = property == ClipProperty::Sprite || property == ClipProperty::Active;
    return {ReadClipNumber(text.substr(0, colon)), ReadClipValue(property, words),
            jumps ? Ease::Step : ease.value_or(trackEase)};
}

ClipTrack ReadTrack(pugi::xml_node element) {
    ClipTrack track{
        element.attribute("path").value(), ReadProperty(element.attribute("property").value()), {}};
    const std::string_view easeName = element.attribute("ease").as_string("Linear");
    const std::optional<Ease> ease = ParseEnum<Ease>(easeName);
    Expect(ease.has_value(), easeName, "an ease");
    const std::string_view keys = element.attribute("keys").value();
    for (const std::string& text : Split(Trim(keys, "; "), ';')) {
        track.keys.push_back(ReadKey(Trim(text), track.property, *ease));
    }
    // Equal times pass and make a jump: with "0: 0; 1: 5; 1: 9" the value climbs towards 5 and is
    // 9 at time 1.
    Expect(std::ranges::is_sorted(track.keys, {}, &ClipKey::time), keys, "in order of time");
    return track;
}

Clip ReadClip(const XmlFile& file, pugi::xml_node element) {
    Clip clip;
    clip.name = element.attribute("name").value();
    clip.loop = element.attribute("loop").as_bool();
    clip.next = element.attribute("next").value();
    for (const pugi::xml_node child : element.children()) {
        file.Checking(child, [&] {
            const std::string_view kind = child.name();
            Expect(kind == "track" || kind == "event", kind, "a track or an event");
            if (kind == "track") {
                clip.tracks.push_back(ReadTrack(child));
                // The keys are known to be in order here, so the last one is the latest.
                clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
            } else {
                const float time = ReadClipNumber(child.attribute("time").value());
                // Places an event behind those with the same time, so that they stay in the order
                // of the file.
                const auto place = std::ranges::upper_bound(clip.events, time, {}, &ClipEvent::time);
                clip.events.insert(place, {time, child.attribute("name").value()});
                clip.length = std::max(clip.length, time);
            }
        });
    }
    // A written length wins even when it is shorter than the tracks; the computed one stands in
    // when the attribute is absent.
    clip.length = element.attribute("length").as_float(clip.length);
    return clip;
}

} // namespace

// Before the first key and from the last key on, the nearest value holds. Between keys 0: 0 and 2:
// 10 with a linear ease, time 0.5 gives progress 0.25 and the value 2.5.
ClipValue ClipTrack::ValueAt(float time) const {
    // The first key strictly later than the time, so the two times in the division below always
    // differ.
    const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const ClipKey& previous = *(next - 1);
    const float progress = ApplyEase(next->ease, (time - previous.time) / (next->time - previous.time));
    // The copy also carries the sprite, which is not blended.
    ClipValue value = previous.value;
    for (size_t index = 0; index < value.numbers.size(); ++index) {
        value.numbers[index] = Lerp(value.numbers[index], next->value.numbers[index], progress);
    }
    return value;
}

std::shared_ptr<const ClipSet> ClipSet::Load(std::string_view path) {
    const std::shared_ptr<const XmlFile> file = Assets::FindClipFile(path);
    Expect(file != nullptr, path, "a clip file that exists");
    // A reference to the slot in the map. If Read throws, the slot stays null and the next Load
    // tries again.
    std::shared_ptr<const ClipSet>& loaded = Static<LoadedClipSets>().byFile[file];
    if (!loaded) {
        loaded = Read(*file);
    }
    return loaded;
}

std::shared_ptr<const ClipSet> ClipSet::Read(const XmlFile& file) {
    const auto set = std::make_shared<ClipSet>();
    set->origin = file.Origin();
    for (const pugi::xml_node element : file.Top().children()) {
        file.Checking(element, [&] {
            const std::string_view kind = element.name();
            Expect(kind == "clip" || kind == "skin", kind, "a clip or a skin");
            const Clip clip = ReadClip(file, element);
            // An existing entry is left alone, so the first of two equal names is kept and the
            // second reported. Clips and skins have separate maps and may share a name.
            const bool isNew = (kind == "clip" ? set->clips : set->skins).emplace(clip.name, clip).second;
            Expect(isNew, clip.name, "a new name");
        });
    }
    return set;
}

} // namespace Tavrelo

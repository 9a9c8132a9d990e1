/*
 * Draws the pictures of a world's scenery and plays the change of a single one to its present
 * look. For a place, SceneryAt gives the node and kind, SceneryNameAt the image name in the
 * world's skin, and FindScenerySprite the sprite; ShowElement puts these together.
 * UpdateAllDisplayElements redraws every place at once, while CleanElement is a routine that works
 * on one place over several waits. The two share m_refreshCount, by which a full redraw keeps a
 * running cleaning from drawing over it.
 */
#include "home/views/WorldSceneView.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Registry.h"
#include "framework/AssetManager.h"
#include "framework/AudioManager.h"
#include "framework/ColorUtil.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldLayout.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WorldSceneView);

namespace {

// The kind decides where the sprite is looked up, whether a cleaning flashes or dims the picture,
// and which star clip plays.
enum class SceneryKind { Piece, Backdrop, Sky, Forest };

struct SceneryElement {
    std::string_view path;
    SceneryKind kind = SceneryKind::Piece;
    // Where the light flies to, in world units, when not to the picture's own place: the two broad
    // backdrops have no one spot of their own.
    std::optional<Vec2> lightTarget;
};

// By element number.
constexpr std::array<SceneryElement, WorldLayout::SKIN_ELEMENT_COUNT> SCENERY_ELEMENTS{{
    {"ground/skin_ground/element_13"},
    {"ground/skin_ground/element_4"},
    {"ground/skin_ground/element_8"},
    {"ground/skin_ground/element_1"},
    {"ground/skin_ground/element_11"},
    {"ground/skin_ground/element_6"},
    {"ground/skin_ground/element_7"},
    {"ground/skin_ground/element_9"},
    {"ground/skin_ground/element_2"},
    {"ground/skin_ground/element_10"},
    {"ground/skin_ground/element_5"},
    {"ground/skin_ground/element_12"},
    {"ground/skin_ground/element_3"},
    {"ground/bg", SceneryKind::Backdrop, Vec2(-3, -5)},
    {"bg/bg_soil", SceneryKind::Backdrop, Vec2(3, -8.28f)},
    {"bg/sky", SceneryKind::Sky},
    {"bg/forest", SceneryKind::Forest},
}};

constexpr float CLEANING_FADE_SECONDS = 0.3f;
constexpr float CLEANING_STAR_SECONDS = 0.5f;
constexpr float CLEANING_DIMMED_ALPHA = 0.2f;

const SceneryElement& SceneryAt(int place) {
    const auto& places = WorldLayout::s_IndexMapping;
    // The mapping holds a place at each element index, so the position where the place is found
    // picks the table row: a place found at index 2 is drawn at element_8. A place that is not in
    // the mapping yields its end, and at() throws for any index past the table.
    return SCENERY_ELEMENTS.at(std::ranges::find(places, place) - places.begin());
}

std::optional<std::string> SceneryNameAt(int place, const WorldModel& world) {
    const WorldSkin* skin = world.GetCurrentSkin();
    // Places count from 1 and the skin's elements from 0, so place 17 reads element 16. No name
    // means that nothing is drawn at that place.
    return skin ? skin->skinElements.at(place - 1).imageName : std::nullopt;
}

Sprite FindScenerySprite(const std::string& name, SceneryKind kind, const WorldConfig& world) {
    if (kind == SceneryKind::Forest) {
        return Assets::FindSprite("Resources/Worlds/" + name);
    }
    // The world's own sheet comes before the common one, so a world can replace a shared picture
    // under the same name. If neither has it, the empty sprite makes ShowScenerySprite hide the
    // node.
    const Sprite own = Assets::FindSprite(fmt::format("{}/{}_RGB", world.WorldSheetsAssetBundleName(), name));
    return own ? own : Assets::FindSprite(fmt::format("worlds/world_common_sheets/{}_RGB", name));
}

void ShowScenerySprite(Image& image, const Sprite& sprite) {
    image.GetNode().SetActive(static_cast<bool>(sprite));
    if (sprite) {
        // The sprite is set before the size, as the native size is that of the sprite in place.
        // The pivot comes from the sprite too, since a dirty and a clean picture may differ in
        // both.
        image.SetSprite(sprite);
        image.SetNativeSize();
        image.GetNode().SetPivot(sprite.Pivot());
    }
}

void PaintSky(Image& sky, bool isDirty, const WorldConfig& world) {
    // A dirty sky has the same two greys in every world; a clean one takes the world's own pair.
    sky.SetGradient(ColorUtil::HexColor(isDirty ? "#7a8192" : world.GradientColors[0]),
                    ColorUtil::HexColor(isDirty ? "#a3adc4" : world.GradientColors[1]));
}

Tween FlashSceneryTo(Image& image, float from, float to) {
    return ValueTo(&image, from, to, CLEANING_FADE_SECONDS, [&image](float flash) { image.SetFlash(flash); });
}

} // namespace

Image& WorldSceneView::ElementAt(int place) const {
    return Child<Image>(SceneryAt(place).path);
}

Vec2 WorldSceneView::FocusOf(int place) const {
    // The argument of value_or is worked out even when a fixed target exists, so the backdrops'
    // nodes are looked up as well.
    return SceneryAt(place).lightTarget.value_or(ElementAt(place).GetNode().WorldPosition());
}

void WorldSceneView::UpdateAllDisplayElements(const WorldModel& world) {
    // Without a skin the old pictures stay, and so does the count, so a running cleaning still
    // finishes its drawing.
    if (!world.GetCurrentSkin()) {
        return;
    }
    ++m_refreshCount;
    for (int place = 1; place <= WorldLayout::SKIN_ELEMENT_COUNT; ++place) {
        ShowElement(place, world);
    }
}

void WorldSceneView::ShowElement(int place, const WorldModel& world) {
    Image& image = ElementAt(place);
    // A cleaning may have stopped halfway through a fade or flash. Its tweens are ended and their
    // values put back, or the picture would stay dim or white.
    Tween::KillAllOf(&image);
    image.SetFlash(0);
    image.SetAlpha(1);

    const std::optional<std::string> name = SceneryNameAt(place, world);
    const SceneryKind kind = SceneryAt(place).kind;
    const Sprite sprite = name ? FindScenerySprite(*name, kind, *world.GetWorldConfig()) : Sprite();
    if (kind == SceneryKind::Sky) {
        // The sky is a gradient, so its sprite goes to the weather node instead. With no name the
        // comparison is false and the clean colours are used.
        PaintSky(image, name == "bg_sky_dirty", *world.GetWorldConfig());
        ShowScenerySprite(Child<Image>("bg/weather"), sprite);
    } else {
        ShowScenerySprite(image, sprite);
    }
}

Routine WorldSceneView::CleanElement(int place, std::shared_ptr<WorldModel> world) {
    Image& image = ElementAt(place);
    const int refreshCount = m_refreshCount;
    // The model already holds the new state here, so a missing name means that the clean world has
    // no picture at this place.
    const bool disappears = !SceneryNameAt(place, *world);
    const SceneryKind kind = SceneryAt(place).kind;
    const bool dims = kind == SceneryKind::Forest || kind == SceneryKind::Sky;
    if (disappears || dims) {
        FadeTo(image, disappears ? 0 : CLEANING_DIMMED_ALPHA, CLEANING_FADE_SECONDS);
    } else {
        FlashSceneryTo(image, 0, 1);
    }
    co_await Seconds(CLEANING_FADE_SECONDS);

    // After a refresh during the wait the image may belong to another world, so it is left alone.
    // The stars burst in either case.
    if (refreshCount == m_refreshCount) {
        ShowElement(place, *world);
        // ShowElement has just reset alpha and flash, so the midpoint is set again before the way
        // back. A forest that stays goes from 1 to 0.2, changes its sprite and returns to 1; a
        // piece flashes from 0 to 1, changes and returns to 0.
        if (dims) {
            image.SetAlpha(CLEANING_DIMMED_ALPHA);
            FadeTo(image, 1, CLEANING_FADE_SECONDS);
        } else {
            image.SetFlash(1);
            FlashSceneryTo(image, 1, 0);
        }
    }
    Node& stars = BurstStarsOver(place);
    co_await Seconds(CLEANING_STAR_SECONDS);
    stars.Destroy();
}

Node& WorldSceneView::BurstStarsOver(int place) {
    // The stars hang under the picture's node. The caller has to destroy them, as CleanElement
    // does after half a second.
    Node& stars = AssetManager::LoadAssetFromResources<Template>("UI/Home/CleanStar")
                      .Instantiate(&ElementAt(place).GetNode());
    stars.Require<ClipPlayer>().Play(SceneryAt(place).kind == SceneryKind::Piece ? "clean-01" : "clean-02");
    AudioManager::Instance().PlayAudio(AudioType::Cleaning);
    return stars;
}

} // namespace Tavrelo::Game

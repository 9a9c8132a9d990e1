/*
 * Walks the configuration tables and checks that each character or picture they name can be loaded
 * from its bundle. Characters go through ExpectCharacter, which plays the listed clips for a frame
 * each, and pictures through ExpectPicture, which looks up a sprite. Names are put together from
 * ids and levels, so a new row in a table is checked without a change here, but it needs assets
 * that follow the same naming. The flask is tested apart, because its look must also survive a
 * change of clip.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Image.h"
#include "lab/rules/LabConfigDatabase.h"
#include "social/rules/SystemFriendModel.h"
#include "store/rules/SkinsConfigDatabase.h"
#include "store/rules/SkinsController.h"
#include "worlds/rules/SeedBagIngrediantConfigDatabase.h"
#include "worlds/rules/VillagerConfigDatabase.h"
#include "worlds/rules/WorldConfigDatabase.h"

namespace Tavrelo::Game {
namespace {

using ClipNames = std::vector<std::string>;

const ClipNames DINOSAUR_CLIPS = {"normal_01", "normal_02", "absorb", "sleep_01"};
const ClipNames TREE_CLIPS = {"normal(unlocked)", "normal(locked)"};

// A missing clip, or a track that finds no node, is a logged error, which fails the test.
void ExpectCharacter(const std::string& bundle, const std::string& name, const ClipNames& clips) {
    SCOPED_TRACE(name);
    const Template character = Template::Load(bundle + "/" + name);
    // This leaves only the helper, so the caller's loop still goes on to the remaining characters.
    // Nothing has been created yet that would need destroying.
    ASSERT_TRUE(character);
    Node& stage = Node::Create("Stage");
    ClipPlayer& player = stage.Add<ClipPlayer>();
    player.SetCharacter(character);
    for (const std::string& clip : clips) {
        player.Play(clip);
        // A clip has to run for a frame before its tracks are applied to the nodes, which is when
        // a bad track would be logged.
        FrameLoop::Step();
        EXPECT_EQ(player.CurrentClip(), clip);
    }
    stage.Destroy();
}

void ExpectPicture(const std::string& bundle, const std::string& name) {
    EXPECT_TRUE(Assets::FindSprite(bundle + "/" + name)) << bundle << "/" << name;
}

TEST(CharactersTest, EverySkinMovesAndHasAPictureForTheStore) {
    for (const SkinsConfig& skin : SkinsConfigDatabase::Instance().skinConfigs()) {
        const bool isDinosaur = skin.type == SkinsType::Zeveradu;
        // The part after the last underscore, kept as text so that leading zeros survive: an id
        // ending in "_03" asks for "bg_tree_03".
        const std::string number = Split(ToString(skin.id), '_').back();
        ExpectCharacter(SkinsController::ANIMATION_BUNDLE,
                        SkinsController::GetAnimatonAsset(skin.type, skin.id),
                        isDinosaur ? DINOSAUR_CLIPS : TREE_CLIPS);
        ExpectPicture("ui_skinstore_sheets", (isDinosaur ? "bg_dinosaur_skin_" : "bg_tree_") + number);
    }
    // This skeleton is named directly, as it is not reached through a skin's type and id.
    ExpectCharacter(SkinsController::ANIMATION_BUNDLE, "zavirovav_sleep_SkeletonData", DINOSAUR_CLIPS);
}

TEST(CharactersTest, EveryWorldHasItsResidentVillageAndSeedBags) {
    const WorldConfigDatabase worlds;
    for (const WorldConfig& world : worlds.GetAllWorldConfigs()) {
        ExpectCharacter(world.WorldButtonAssetBundleName(), world.WorldButtonSkeletonAssetName(),
                        {"moving", "empty"});
    }
    const VillagerConfigDatabase villagers;
    for (const VillagerConfig& villager : villagers.VillagerConfigs()) {
        ExpectPicture("ui_villager_sheets", villager.iconName);
        // Each villager needs an open and a locked version: level 3 asks for "bg_avatar_l_03" and
        // "bg_avatar_l_03_lock".
        for (const char* ending : {"", "_lock"}) {
            ExpectPicture("ui_villager_sheets", fmt::format("bg_avatar_l_{:02}{}", villager.level, ending));
            ExpectPicture("ui_socialresident_sheets", villager.iconName + ending);
        }
        using SeedBags = SeedBagIngrediantConfigDatabase;
        const SeedBags bags;
        // The icon depends on both the bag's level and the villager's, so all bags are tried for
        // each villager.
        for (const SeedBagIngrediantConfig& bag : bags.SeedBagIngrediantConfigs()) {
            ExpectPicture(SeedBags::ICON_BUNDLE, SeedBags::GetIconName(bag.level, villager.level));
            // The zero is part of the text, not padding, so the name has two digits only for
            // levels up to 9.
            ExpectPicture(SeedBags::ICON_BUNDLE, fmt::format("bg_seed_0{}", bag.level));
        }
    }
    ExpectPicture("ui_social_sheets", SystemFriendDefines::DefualtProfileImage);
}

TEST(CharactersTest, EveryPowerupHasAnIcon) {
    const LabConfigDatabase lab;
    for (const LabPowerupConfig& powerup : lab.LabPowerupConfigs()) {
        ExpectPicture("ui_lab_icon_sheets", powerup.iconName);
    }
}

TEST(CharactersTest, AFlaskKeepsTheLookOfItsLevelWhileItOpens) {
    ExpectCharacter("prefab_lab", "FlaskLight", {"light"});
    Node& flask = Template::Load("prefab_lab/Flask").Instantiate();
    ClipPlayer& player = flask.Require<ClipPlayer>();
    for (int level = 1; level <= 4; ++level) {
        // The skin is set once per level and not again between clips, so a clip that put its own
        // picture on the glass would be caught. The same flask serves all four levels, and each
        // skin must replace the one before.
        player.SetSkin(fmt::format("flask_reward_l{}", level));
        for (const char* clip : {"finishresearch_flask", "open_01_flask", "open_03_flask", "open_04_flask"}) {
            player.Play(clip);
            FrameLoop::Step();
            EXPECT_EQ(flask.Child("figure/glass").Require<Image>().GetSprite(),
                      Assets::FindSprite(fmt::format("prefab_lab/flask_{}", level)));
        }
    }
}

} // namespace
} // namespace Tavrelo::Game

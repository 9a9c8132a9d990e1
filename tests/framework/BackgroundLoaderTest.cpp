/*
 * Checks that a BackgroundLoader gives the Image beside it the picture for its mode.
 */
#include "engine/ui/Image.h"
#include "framework/MessageCenter.h"
#include "support/PlayerTest.h"
#include "support/PointerScript.h"

namespace Tavrelo::Game {
namespace {

using BackgroundLoaderTest = PlayerTest;

TEST_F(BackgroundLoaderTest, LoadsItsBarsPictureOnceForAWorld) {
    const Node& page = BuildPage(R"(<node name="buttons"><Image/><BackgroundLoader/></node>
                                    <node name="tips"><Image/><BackgroundLoader Mode="TipsBar"/></node>)");
    EXPECT_EQ(page.Child<Image>("buttons").GetSprite(), Sprite::Load("ui_common_sheets/btn_greenbelt_01"));
    Image& tips = page.Child<Image>("tips");
    EXPECT_EQ(tips.GetSprite(), Sprite::Load("ui_common_sheets/btn_greenbelt_02"));

    // Clearing the sprite by hand shows whether the loader acts again: after the world switch
    // message it must stay empty.
    tips.SetSprite({});
    Send(MessageType::View_SwitchWorld);
    EXPECT_FALSE(tips.GetSprite());
}

} // namespace
} // namespace Tavrelo::Game

/*
 * Tests pictures on their way from file to screen: packed and read back at full or halved size,
 * and loaded by the renderer when a draw list needs them. The texture test counts calls of each
 * picture's loader, since a second load is the sign that the picture had been dropped in between.
 */
#include "engine/gfx/Picture.h"
#include "engine/core/Files.h"
#include "engine/gfx/ReadyPicture.h"
#include "engine/gfx/Window.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Tavrelo {
namespace {

TEST(ReadyPictures, GiveEachSizeBackAndRefuseADamagedFile) {
    constexpr Pixel MOSS{40, 160, 60, 255};
    const TempFolder folder;
    const Path file = folder / "moss.ready";
    Bitmap picture(9, 4, MOSS);
    // Clear but red: it must come back with the colour of its moss neighbours and its alpha still
    // 0.
    picture.At(8, 3) = {255, 0, 0, 0};
    const std::string packed = ReadyPicture::Pack(picture);
    ASSERT_TRUE(Files::Write(file, packed));

    EXPECT_EQ(ReadyPicture::ReadSize(file).value().width, 9);
    EXPECT_EQ(ReadyPicture::Load(file, 0).value().At(8, 3), (Pixel{40, 160, 60, 0}));
    // One halving rounds up, so 9 becomes 5.
    EXPECT_EQ(ReadyPicture::Load(file, 1).value().Width(), 5);
    EXPECT_EQ(ReadyPicture::Load(file, 1).value().At(0, 1), MOSS);

    // One byte short, then the right length with the wrong content; both give an empty result.
    for (const std::string& damaged :
         {packed.substr(0, packed.size() - 1), std::string(packed.size(), 'x')}) {
        ASSERT_TRUE(Files::Write(file, damaged));
        EXPECT_FALSE(ReadyPicture::Load(file, Picture::MOST_HALVINGS));
    }
}

TEST(Textures, ThoseLongestOutOfSightMakeRoomAndComeBackWhenNeeded) {
    constexpr int SIDE = 100;
    constexpr int PICTURES = 60;
    const std::unique_ptr<Window> window = Window::OpenOffscreen(SIDE, SIDE);
    std::vector<int> loads(PICTURES);
    // Draw lists hold the addresses of pictures, and a deque leaves its elements in place as it
    // grows.
    std::deque<Picture> pictures;
    for (int& count : loads) {
        pictures.emplace_back([&count](int) {
            ++count;
            return Bitmap(SIDE, SIDE);
        });
    }
    const auto drawWithTheFirst = [&](int other) {
        DrawList list;
        for (const int index : {0, other}) {
            list.AddTriangles({.picture = &pictures[index], .clip = {0, 0, SIDE, SIDE}}, 3,
                              std::array{0, 1, 2});
        }
        window->GetRenderer().Draw(list, {});
    };
    for (int index = 1; index < PICTURES; ++index) {
        drawWithTheFirst(index);
    }
    drawWithTheFirst(1);
    drawWithTheFirst(PICTURES - 5);
    // The first picture is in each draw and so stays loaded. The second went unseen for 58 draws
    // and had to be loaded again, while the fifth from the end was still there.
    EXPECT_EQ(loads[0], 1);
    EXPECT_EQ(loads[1], 2);
    EXPECT_EQ(loads[PICTURES - 5], 1);
}

} // namespace
} // namespace Tavrelo

/*
 * Checks how asset bundles are loaded, counted and released, and how downloaded pictures are
 * cached. The bundle cases build a small chain of test bundles and follow the reference counts
 * through direct, asynchronous and read-ahead loading. The picture cases replace the network with
 * a responder that serves whatever bytes the test has chosen, then look at the width the callback
 * received, the number of requests and the files left in the cache.
 */
#include "framework/AssetManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/gfx/Bitmap.h"
#include "engine/net/HttpClient.h"
#include "framework/AppImageCacheManager.h"
#include "framework/AssetBundleManager.h"
#include "support/ExpectedError.h"
#include "support/StepFrames.h"
#include "support/TestBundles.h"

#include <gmock/gmock.h>
#include <thread>

namespace Tavrelo::Framework {
namespace {

class AssetBundlesTest : public testing::Test {
protected:
    AssetBundlesTest() {
        // page needs sheet and sheet needs kit, so the count of kit shows whether indirect
        // dependencies are followed too.
        m_bundles.AddBundle("page", {"sheet"});
        m_bundles.AddBundle("sheet", {"kit"});
        m_bundles.AddBundle("kit");
        m_bundles.AddSprite("sheet", "icon_energy", 4, 4);
        m_bundles.AddSprite("Resources/Plants", "fern", 4, 4);
    }

    // A bundle that is not loaded counts as 0, so the tests can compare numbers without a null
    // check.
    static int References(const std::string& name) {
        const LoadedAssetBundle* loaded = AssetBundleManager::GetLoadedAssetBundle(name);
        return loaded ? loaded->m_ReferencedCount : 0;
    }

    TestBundles m_bundles;
};

TEST_F(AssetBundlesTest, DependenciesComeWithTheFirstLoadAndGoWithTheFirstUnload) {
    AssetManager::LoadAssetBundleFromStreamingAssetsWithName("page");
    AssetManager::LoadAssetBundleFromStreamingAssetsWithName("page");
    EXPECT_EQ(References("page"), 2);
    // The second load of page raises its own count alone. In the same way the first unload
    // releases kit although page is still held once.
    EXPECT_EQ(References("kit"), 1);

    AssetManager::UnloadAssetBundle("page");
    EXPECT_EQ(References("page"), 1);
    EXPECT_EQ(References("kit"), 0);

    AssetManager::LoadAssetBundleFromStreamingAssetsWithName("page");
    EXPECT_EQ(References("kit"), 1);
    AssetManager::UnloadAssetBundle("kit");
    // page was not unloaded here, yet it is no longer handed out once kit, which it depends on, is
    // gone.
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle("page"), nullptr);
}

TEST_F(AssetBundlesTest, WhatIsMissingComesBackEmpty) {
    const Bundle missing = AssetManager::LoadAssetBundleFromStreamingAssetsWithName("attic");
    EXPECT_FALSE(missing.LoadSprite("icon_energy"));
    AssetManager::UnloadAssetBundle("attic");
    // The failed load and the unload of a bundle that was never loaded leave no entry for attic.
    EXPECT_THAT(AssetBundleManager::GetAllLoadedAssetBundleNames(), testing::ElementsAre("Android"));

    EXPECT_TRUE(AssetManager::LoadSprite("sheet", "icon_energy"));
    EXPECT_TRUE(AssetManager::LoadSprite("sheet", "icon_energy.png"));
    EXPECT_FALSE(AssetManager::LoadSprite("sheet", ""));
    // The .png ending is optional and is removed even when it appears twice; an empty sprite name
    // finds nothing.
    EXPECT_TRUE(ResourcesExtension::LoadSpriteFromSheet("Plants", "fern.png.png"));
}

TEST_F(AssetBundlesTest, BundlesReadAheadAreReadOnceAndTheSameAsThoseReadOnDemand) {
    for (int i = 0; i < 12; ++i) {
        m_bundles.AddBundle(fmt::format("worlds/plant_{}", i));
        // Each leaf has its own height, from 2 to 13, so contents swapped between bundles would be
        // noticed: plant_3 must give 5.
        m_bundles.AddSprite(fmt::format("worlds/plant_{}", i), fmt::format("leaf_{}", i), 4, 2 + i);
    }
    // Taken before the reader starts, to compare later: the same texture object proves that the
    // bundle was not opened a second time.
    const Bundle early = Assets::FindBundle("sheet");
    Assets::ReadIndexesAhead();
    // Whether the reader or the asker gets there first, a bundle is opened once and keeps its contents.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 12; ++i) {
            const Sprite leaf = Assets::FindSprite(fmt::format("worlds/plant_{}/leaf_{}", i, i));
            ASSERT_TRUE(leaf) << i;
            EXPECT_EQ(leaf.Size().y, float(2 + i));
            EXPECT_EQ(leaf.GetTexture(),
                      Assets::FindSprite(fmt::format("worlds/plant_{}/leaf_{}", i, i)).GetTexture());
        }
        // The first round races the reader; the pause gives it time to get ahead before the second
        // round asks for the same leaves.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(Assets::FindBundle("sheet").LoadSprite("icon_energy").GetTexture(),
              early.LoadSprite("icon_energy").GetTexture());
    // A new folder stops the reader, and nothing of the old one is handed out.
    Assets::ReadIndexesAhead();
    TestBundles other;
    EXPECT_FALSE(Assets::FindSprite("worlds/plant_3/leaf_3"));
}

TEST_F(AssetBundlesTest, AnAsynchronousLoadEndsInTheNextFrame) {
    const ExpectedError error("assetbundle attic load error!");
    AssetManager::LoadAssetBundleFromStreamingAssetsWithNameAsync("page");
    AssetManager::LoadAssetBundleFromStreamingAssetsWithNameAsync("attic");
    // kit was not requested by name; it is loading because page depends on it through sheet.
    // Counts stay at 0 until the next frame finishes the load.
    EXPECT_TRUE(AssetBundleManager::IsLoadingAssetBundle("kit"));
    EXPECT_EQ(References("page"), 0);
    StepFrames();
    EXPECT_EQ(References("page"), 1);
    EXPECT_FALSE(AssetBundleManager::IsLoadingAssetBundle("attic"));
}

class ImageCacheTest : public testing::Test {
protected:
    ImageCacheTest() {
        Bitmap(3, 2).SavePng(m_folder / "avatar.png");
        m_served = *Files::Read(m_folder / "avatar.png");
        // Each address gets the current m_served with status 200, so a test changes the answer by
        // changing that string before it fetches.
        HttpClient::Instance().SetResponder([this](const HttpRequest&) {
            ++m_requests;
            return HttpResponse{200, m_served};
        });
    }

    // The picture's width, or 0 when the callback got none.
    int Fetch(const std::string& url) {
        // Stays -1 if the callback has not run within the two frames, which keeps that case apart
        // from a callback without a picture.
        int width = -1;
        Cache().LoadLocalOrDownload(url, &m_host,
                                    [&](auto texture) { width = texture ? texture->Width() : 0; });
        StepFrames(2);
        return width;
    }

    static AppImageCacheManager& Cache() { return AppImageCacheManager::Instance(); }
    static size_t CachedFiles() { return Files::List(Cache().PathImageCache()).size(); }

    TempFolder m_folder;
    Object m_host;
    std::string m_served;
    int m_requests = 0;
};

TEST_F(ImageCacheTest, APictureIsFetchedOnceAndKeptForAWeek) {
    EXPECT_EQ(Fetch("https://example.test/a.png"), 3);
    EXPECT_EQ(Fetch("https://example.test/a.png"), 3);
    // The second fetch was answered from the cache, since the responder ran once for two
    // callbacks.
    EXPECT_EQ(m_requests, 1);

    // A week is 168 hours: at 167 the file survives the clearing, and at exactly 168 it is
    // removed.
    Clock::Advance(TimeSpan::FromHours(167));
    Cache().ClearOvertimeData();
    EXPECT_EQ(CachedFiles(), 1u);
    Clock::Advance(TimeSpan::FromHours(1));
    Cache().ClearOvertimeData();
    EXPECT_EQ(CachedFiles(), 0u);
}

TEST_F(ImageCacheTest, LocalFilesAreNotFetchedAndRubbishIsNotKept) {
    // The file exists and is 3 pixels wide, yet a file address gives no picture and sends no
    // request.
    EXPECT_EQ(Fetch("file://" + (m_folder / "avatar.png").string()), 0);
    EXPECT_EQ(m_requests, 0);
    // The status is still 200, so the refusal has to come from the bytes not being a picture.
    m_served = "<html>Not found</html>";
    EXPECT_EQ(Fetch("https://example.test/a.png"), 0);
    EXPECT_EQ(CachedFiles(), 0u);
}

// Another player names the address, and a small file can unpack to hundreds of megabytes.
TEST_F(ImageCacheTest, APictureLargerThanAnyAvatarIsNeitherShownNorKept) {
    // 1025 is one pixel over the limit and 1024 is the largest width accepted. A height of 2 shows
    // that the width is enough to refuse a picture.
    Bitmap(1025, 2).SavePng(m_folder / "wide.png");
    m_served = *Files::Read(m_folder / "wide.png");
    EXPECT_EQ(Fetch("https://example.test/wide.png"), 0);
    EXPECT_EQ(CachedFiles(), 0u);
    Bitmap(1024, 2).SavePng(m_folder / "large.png");
    m_served = *Files::Read(m_folder / "large.png");
    EXPECT_EQ(Fetch("https://example.test/large.png"), 1024);
}

// Both addresses begin with the same four bytes of their MD5, so a short name would let one player's picture
// stand in for another's.
TEST_F(ImageCacheTest, EachAddressKeepsItsOwnPicture) {
    EXPECT_EQ(Fetch("https://pics.example/a148156.png"), 3);
    Bitmap(5, 2).SavePng(m_folder / "other.png");
    m_served = *Files::Read(m_folder / "other.png");
    EXPECT_EQ(Fetch("https://pics.example/a178293.png"), 5);
    EXPECT_EQ(CachedFiles(), 2u);
}

} // namespace
} // namespace Tavrelo::Framework

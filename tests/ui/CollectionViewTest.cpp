/*
 * Drives a scrolling collection view through the list source that feeds it, and checks layout,
 * cell reuse, scrolling, edge shadows and the cost of idle frames. Show() attaches the source,
 * adds a section and steps frames, after which the view has asked for its rows and laid out its
 * cells. Later changes go through m_rows and Reload(), and take effect when frames are stepped
 * again. The simpler ListViewCtrl, which keeps its cells as plain children, is tested on its own.
 */
#include "engine/gfx/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/CountAllocations.h"
#include "support/PointerScript.h"
#include "support/TestBundles.h"
#include "ui/lists/ListSource.h"
#include "ui/lists/ListViewCtrl.h"

#include <gmock/gmock.h>

namespace Tavrelo::Game {
namespace {

using testing::ElementsAre;

struct CountingRenderer : Renderer {
    Vec2 Size() const override { return {540, 960}; }
    // Keeps the count of the latest frame and does not add up, so after sixty frames the value is
    // still that of a single one.
    void Draw(const DrawList& list, Pixel) override { calls = list.Commands().size(); }
    Bitmap ReadPixels() override { return {}; }
    void Present() override {}

    std::size_t calls = 0;
};

class Lists : public testing::Test {
protected:
    // The page of m_view is built by its member initialiser, before this body runs. The sprite and
    // the row template are therefore registered after the view exists, but before Show() refers to
    // the template by name.
    Lists() {
        m_bundles.AddSprite("ui_common_sheets", "bg_shadow_u", 10, 10);
        m_bundles.AddTemplate("test", "Row", R"(<node name="Row" label=""><CollectionViewCell/></node>)");
    }

    // Gives row n the text n, so that the tests can tell from the labels which rows are on screen.
    // The source reads m_rows again at a reload, so a test changes the list by changing that
    // vector; it is declared before m_list and so outlives it.
    void Show(ListSection section, int count, ScrollDirection direction = ScrollDirection::Vertical) {
        section.cell = "test/Row";
        m_rows.resize(count);
        std::iota(m_rows.begin(), m_rows.end(), 0);
        m_list.Attach(m_view, direction);
        m_list.AddSection<Text>(section, m_rows,
                                [](Text& label, int row) { label.SetText(std::to_string(row)); });
        StepFrames();
    }

    // The set sorts the texts and hides the order of the cells, which depends on reuse. The order
    // is that of strings, in which 10 comes before 9.
    std::set<std::string> ShownTexts() const {
        std::set<std::string> texts;
        for (const Text* label : m_list.VisibleCells<Text>()) {
            texts.insert(label->GetText());
        }
        return texts;
    }

    // The braces are row first and section second, the order of IndexPath. The frame is in content
    // coordinates, with y growing downwards from the start of the list.
    Rect FrameOf(int row, int section = 0) { return m_view.LayoutAttributesForItem({row, section}).frame; }
    int CellsMade() const { return int(m_view.GetNode().GetAllInChildren<CollectionViewCell>().size()); }

    TestBundles m_bundles;
    CollectionView& m_view = BuildPage(R"(<node name="list" size="500 300"><CollectionView/></node>)")
                                 .Child<CollectionView>("list");
    std::vector<int> m_rows;
    ListSource m_list;
};

TEST_F(Lists, ALongListMakesOnlyTheCellsThatItShows) {
    Show({.size = {0, 100}}, 5000);
    // The view is 300 high and a row 100, so three rows fit exactly.
    EXPECT_THAT(ShownTexts(), ElementsAre("0", "1", "2"));
    // Cells are named in the order in which they are made, starting at 1, so Cell_1 holds row 0
    // here. After reuse the number says nothing about the row.
    EXPECT_EQ(m_view.GetNode().Child<Text>("Viewport/Content/Cell_1").GetText(), "0");

    DragBy(Screen::CentreOf(m_view.GetNode()), {0, 2050}, 50);
    // At an offset of 2050 the view covers 2050 to 2350. Row 20 ends at 2100 and row 23 starts at
    // 2300, so both are partly in sight and four rows show.
    EXPECT_THAT(ShownTexts(), ElementsAre("20", "21", "22", "23"));
    // Four cells are needed at once and one more may be in hand, far from the 5000 rows of the
    // list.
    EXPECT_LE(CellsMade(), 5);
    const Node& cell = m_view.CellForItemAtIndexPath({21, 0})->GetNode();
    // Row 21 covers 2100 to 2200 with its centre at 2150, and the middle of the view is at 2200.
    // The cell is 50 nearer to the top, and screen y grows upwards.
    EXPECT_NEAR(Screen::CentreOf(cell).y, Screen::CentreOf(m_view.GetNode()).y + 50, 0.1f);
}

TEST_F(Lists, AListAtRestIsDrawnInOneCallAndAllocatesNothing) {
    Show({.size = {0, 100}}, 50);
    CountingRenderer renderer;
    const auto runFrames = [&renderer](int count) {
        for (int frame = 0; frame < count; ++frame) {
            StepFrames();
            Screen::Draw(renderer);
        }
    };
    // Lets one-time work such as the first layout and the growth of buffers finish before the
    // count is taken. After that even one allocation in sixty frames fails the test.
    runFrames(3);
    const int before = s_allocations;
    runFrames(60);
    EXPECT_EQ(s_allocations, before);
    // The visible rows have to end up in one draw command; a cell that breaks the batch shows up
    // here as a second.
    EXPECT_EQ(renderer.calls, 1u);
}

TEST_F(Lists, ADragShadesTheEdgeThatTheListRunsTowardsUntilTheDragEnds) {
    Show({.size = {0, 100}}, 50);
    const Node& viewport = m_view.ViewRect();
    const Image& up = viewport.Child<Image>("up_shadow");
    const Image& down = viewport.Child<Image>("down_shadow");
    EXPECT_EQ(up.GetNode().Size(), Vec2(500, 10));
    EXPECT_EQ(Screen::RectOf(up.GetNode()).Max().y, Screen::RectOf(viewport).Max().y);
    EXPECT_EQ(Screen::RectOf(down.GetNode()).y, Screen::RectOf(viewport).y);
    // The lower shadow is the same picture turned upside down by a negative scale, so it too fades
    // away from its edge.
    EXPECT_EQ(down.GetNode().LocalScale(), Vec2(1, -1));
    const auto alphas = [&] { return std::pair(up.GetColor().a, down.GetColor().a); };
    EXPECT_EQ(down.GetColor(), Color::Clear());

    // The pointer stays down after DragBy, which matters here: the shadows belong to a running
    // drag, and the later Move continues the same one.
    DragBy(Screen::CentreOf(viewport), {0, 200}, 4);
    StepSeconds(0.8f);
    EXPECT_EQ(up.GetColor(), Color::White());
    EXPECT_EQ(down.GetColor(), Color::Clear());
    Pointer::Move(Pointer::Position() - Vec2(0, 60));
    StepSeconds(0.4f);
    // The shadow is on its way in after 0.4 seconds and complete after 0.8, while the opposite one
    // has gone.
    EXPECT_THAT(down.GetColor().a, testing::AllOf(testing::Gt(0.5f), testing::Lt(1.0f)));
    StepSeconds(0.4f);
    EXPECT_EQ(alphas(), std::pair(0.0f, 1.0f));

    LiftPointer();
    StepSeconds(0.9f);
    // Fading out is slower than fading in: after 0.9 seconds something is still left, and after
    // 1.8 it has vanished.
    EXPECT_THAT(down.GetColor().a, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.5f)));
    StepSeconds(0.9f);
    EXPECT_EQ(alphas(), std::pair(0.0f, 0.0f));
}

// A page of its own, with no items yet, that counts how often it is asked for them.
struct CountedPage : ICollectionViewDataSource, ICollectionViewDelegateFlowLayout {
    // The comma operator counts the question and then returns 0, so the view has nothing to lay
    // out and the counter rises with its reloads alone.
    int NumberOfItemsInSection(int, CollectionView&) override { return ++countsAsked, 0; }
    CollectionViewCell& CellForItemAtIndexPath(IndexPath indexPath, CollectionView& view) override {
        return view.DequeueReusableCellWithReuseIdentifier("ROW_REUSE_IDENTIFIER", indexPath);
    }
    Vec2 SizeForItemAtIndexPath(CollectionView&, CollectionViewLayout&, IndexPath) override {
        return {500, 100};
    }

    int countsAsked = 0;
};

TEST_F(Lists, TheFirstReloadWaitsForATemplateAndTheSameSourceAgainAsksForNone) {
    CountedPage page;
    m_view.Init(std::make_shared<CollectionViewFlowLayout>(), &page, &page);
    EXPECT_GT(page.countsAsked, 0);
    // Lets the questions that follow Init die down, so that the next two frames show whether the
    // view goes on asking while it has no template.
    StepFrames(2);
    const int beforeTemplate = page.countsAsked;
    StepFrames(2);
    EXPECT_EQ(page.countsAsked, beforeTemplate);

    // Registering a template is what releases the waiting reload, and it happens in the next frame
    // without a call to reload.
    m_view.RegisterPrefabForCell("ROW_REUSE_IDENTIFIER", Template::Load("test/Row"));
    StepFrames();
    EXPECT_GT(page.countsAsked, beforeTemplate);
    const int reloaded = page.countsAsked;
    // Setting the source that is already set must not start a reload, so the count stays where it
    // was.
    m_view.SetDataSource(&page);
    StepFrames(2);
    EXPECT_EQ(page.countsAsked, reloaded);
}

TEST_F(Lists, ReloadingReusesTheLastCellFirstAndMayEmptyTheList) {
    Show({.size = {0, 100}}, 2);
    const CollectionViewCell& first = *m_view.CellForItemAtIndexPath({0, 0});
    m_rows = {7};
    m_list.Reload();
    StepFrames();
    // Two cells went back at the reload and the one returned last is taken first, so the single
    // row lands in Cell_2. Cell_1 is kept as a spare, inactive and without an index.
    EXPECT_EQ(m_view.GetNode().Child<Text>("Viewport/Content/Cell_2").GetText(), "7");
    EXPECT_EQ(m_view.IndexPathForCell(first), std::nullopt);
    EXPECT_FALSE(first.GetNode().ActiveInScene());

    m_rows.clear();
    m_list.Reload();
    StepFrames();
    // Spare cells are not left under the content node, so an empty list has no children there
    // although its cells still exist.
    EXPECT_EQ(m_view.Content()->ChildCount(), 0);
}

TEST_F(Lists, AViewWithNothingInSightKeepsWhatItShowed) {
    Show({.size = {0, 100}}, 3);
    // No row can intersect a view without height. The cells are kept as they were instead of all
    // being handed back.
    m_view.GetNode().SetHeight(0);
    StepFrames();
    EXPECT_EQ(m_view.VisibleCells().size(), 3u);
    EXPECT_TRUE(m_view.CellForItemAtIndexPath({2, 0})->GetNode().ActiveInScene());
}

TEST_F(Lists, ScrollingRightAfterAReloadUsesTheNewLength) {
    Show({.size = {0, 100}}, 3);
    m_rows = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    m_list.Reload();
    // Called before a frame has passed since the reload. With the old length of 300 there would be
    // nothing to scroll; the new 900 allows an offset of 500, which puts row 6 in the middle
    // between 5 and 7.
    m_view.ScrollToItem({6, 0});
    StepFrames();
    EXPECT_THAT(ShownTexts(), ElementsAre("5", "6", "7"));

    m_view.GetNode().SetWidth(800);
    StepFrames();
    // A width of 0 in the section stands for the width of the view, and it is worked out again
    // when the view is resized.
    EXPECT_EQ(m_view.CellForItemAtIndexPath({6, 0})->GetNode().Width(), 800);
}

TEST_F(Lists, FillingACellMayReloadTheListOrCloseThePage) {
    std::function<void()> whileFilling = [this] { m_list.Reload(); };
    m_list.Attach(m_view);
    m_list.AddSection<Text>(
        {.cell = "test/Row", .size = {0, 100}}, [] { return 3; },
        [&](Text&, int row) {
            if (row == 1) {
                // Puts an empty function in place before running the old one. The reload fills row
                // 1 again, and without the swap it would start another reload each time.
                std::exchange(whileFilling, [] {})();
            }
        });
    StepFrames(2);
    EXPECT_EQ(m_view.VisibleCells().size(), 3u);
    // The reload from within a fill must reuse the cells already made, so three rows still need
    // three cells.
    EXPECT_EQ(CellsMade(), 3);

    // Destroys the page while the view is in the middle of filling its cells. From here on m_view
    // refers to a destroyed component, so the test asks the source alone.
    whileFilling = [this] { m_view.GetNode().Root().Destroy(); };
    m_list.Reload();
    StepFrames(2);
    EXPECT_FALSE(m_list.IsAttached());
}

TEST_F(Lists, RowsAreJustifiedAndAShortOneKeepsTheColumns) {
    Show({.size = {100, 50}, .insets = {.top = 5}, .lineSpacing = 20, .itemSpacing = 10}, 6);
    // Four items of 100 with gaps of 10 take 430 of the 500, and a fifth would need 540. The 100
    // left over is shared by three gaps of 33.333, which gives a step of 133.333. The second line
    // starts at 5 + 50 + 20 = 75 and uses the same step, though it has two items.
    const std::vector<Vec2> expected{{0, 5}, {133.333f, 5}, {266.667f, 5}, {400, 5}, {0, 75}, {133.333f, 75}};
    for (int row = 0; row < 6; ++row) {
        EXPECT_LT(Distance(FrameOf(row).Min(), expected[row]), 0.01f) << row;
    }
    // The top inset, two lines of 50 and one line spacing: 5 + 50 + 20 + 50.
    EXPECT_EQ(m_view.Content()->Height(), 125);
    EXPECT_EQ(m_view.IndexPathForItemAtPoint({150, 80}), (IndexPath{5, 0}));
    // The first item ends at x 100 and the second starts at 133.333, so 110 falls into the gap.
    EXPECT_EQ(m_view.IndexPathForItemAtPoint({110, 80}), std::nullopt);
}

TEST_F(Lists, ALoneItemIsCentredAndOneTooWideStartsAtTheEdge) {
    Show({.sizeFor = [](int row) { return Vec2(row == 0 ? 300 : 700, 100); }}, 2);
    // The two widths cannot share a line of 500, so each stands alone. The first leaves 200, half
    // of it on each side; the second is wider than the view and starts at 0, since centring would
    // put it at -100.
    EXPECT_EQ(FrameOf(0), (Rect{100, 0, 300, 100}));
    EXPECT_EQ(FrameOf(1), (Rect{0, 100, 700, 100}));
}

TEST_F(Lists, ItemsThatTakeNoRoomDoNotHangTheLayout) {
    // A width of 40 and a spacing of -40 move the line on by 0, so no number of items ever fills
    // it. All three must end up on one line of height 50.
    Show({.size = {40, 50}, .itemSpacing = -40}, 3);
    EXPECT_EQ(m_view.Content()->Height(), 50);
}

TEST_F(Lists, SectionsFollowEachOtherSidewaysWithTheirHeadersAndFooters) {
    Show({.size = {180, 200},
          .insets = {.left = 1, .right = 2},
          .lineSpacing = 80,
          .header = 120,
          .footer = 100},
         0, ScrollDirection::Horizontal);
    m_list.AddSection<Text>(
        {.cell = "test/Row", .size = {200, 200}}, [] { return 9; }, [](Text&, int) {});
    StepFrames();
    // The x is 343. Section 0 is empty but keeps its header, insets and footer, and its line
    // spacing is taken off once, as for one line fewer than none: 120 + 1 - 80 + 2 + 100 = 143.
    // Item 1 of the next section lies one width of 200 further on.
    EXPECT_EQ(FrameOf(1, 1), (Rect{120 + 1 - 80 + 2 + 100 + 200, 0, 200, 200}));
    EXPECT_EQ(m_view
                  .LayoutAttributesForSupplementary(
                      CollectionViewFlowLayout::CollectionElementKindSectionHeader, {0, 0})
                  ->frame,
              (Rect{0, 0, 120, 300}));
    // There are two sections, 0 and 1, so section 2 has no header to describe.
    EXPECT_FALSE(m_view.LayoutAttributesForSupplementary(
        CollectionViewFlowLayout::CollectionElementKindSectionHeader, {0, 2}));

    // The content ends at 143 + 9 * 200 = 1943, so the view shows 1443 to 1943. Item 6 covers 1343
    // to 1543 and is partly in sight.
    m_view.SetHorizontalNormalizedPosition(1);
    StepFrames();
    EXPECT_THAT(m_view.IndexPathsForVisibleItems(),
                ElementsAre(IndexPath{6, 1}, IndexPath{7, 1}, IndexPath{8, 1}));
}

TEST(ListViewCtrl, HidesSpareCellsAndMakesOnlyWhatIsMissing) {
    Node& node = BuildPage(R"(<node name="list"><ListViewCtrl/><node name="title"/></node>)").Child("list");
    ListViewCtrl& list = node.Require<ListViewCtrl>();
    // Without a registered template a reload makes nothing, and the title stays the one child.
    list.Reload(2);
    EXPECT_EQ(node.ChildCount(), 1);
    std::vector<std::string> filled;
    list.Register(Template::Parse(R"(<node name="Item"><ListViewCell/></node>)"),
                  [&](int index, ListViewCell& cell) {
                      filled.push_back(fmt::format("{} {}", index, cell.GetNode().Name()));
                  });
    list.Reload(2);
    // A shorter list hides its spare cell and keeps it. Children that are not cells, such as the
    // title, are left alone.
    list.Reload(1);
    EXPECT_FALSE(node.Child("Item1").ActiveSelf());
    EXPECT_TRUE(node.Child("title").ActiveSelf());

    filled.clear();
    list.Reload(3);
    // All three rows are filled again, in order, but only Item2 is new, which makes four children
    // with the title.
    EXPECT_THAT(filled, ElementsAre("0 Item0", "1 Item1", "2 Item2"));
    EXPECT_EQ(node.ChildCount(), 4);
}

struct ListWithHeaders : ListSource {
    // Takes the header from the queue of its kind. A template must have been registered for that
    // kind under the same identifier, title, before the view first needs a header.
    CollectionReusableView* ViewForSupplementaryElement(const std::string& kind, IndexPath indexPath,
                                                        CollectionView& view) override {
        return &view.DequeueReusableSupplementaryView(kind, "title", indexPath);
    }
};

TEST_F(Lists, AHeaderIsPlacedAndComesBackFromItsQueue) {
    ListWithHeaders list;
    m_rows.resize(20);
    list.Attach(m_view);
    m_view.RegisterPrefabForSupplementaryView(CollectionViewFlowLayout::CollectionElementKindSectionHeader,
                                              "title",
                                              Template::Parse("<node><CollectionReusableView/></node>"));
    list.AddSection<Text>({.cell = "test/Row", .size = {0, 100}, .header = 60}, m_rows, [](Text&, int) {});
    StepFrames();
    const Node& header = m_view.Content()->Child("Header");
    EXPECT_EQ(header.Size(), Vec2(500, 60));
    // The header pushes the rows down by its height of 60.
    EXPECT_EQ(FrameOf(0).y, 60);

    m_view.ScrollToItem({19, 0});
    StepFrames();
    EXPECT_FALSE(header.ActiveInScene());
    m_view.ScrollToStart();
    StepFrames();
    // Compares addresses: the header that went into the queue when it left the view is the one
    // that comes back.
    EXPECT_EQ(m_view.Content()->Find("Header"), &header);
}

TEST_F(Lists, AHeaderOfNoHeightIsNeverInSight) {
    Show({.size = {0, 100}}, 3);
    m_list.AddSection<Text>(
        {.cell = "test/Row", .size = {0, 100}}, [] { return 3; }, [](Text&, int) {});
    StepFrames();
    // The area covers 150 to 450. It meets rows 1 and 2 of the first section and rows 0 and 1 of
    // the second, which starts at 300. The header of the second section would lie at 300 as well,
    // but without height it must not be reported.
    const auto inSight = m_view.GetLayout()->LayoutAttributesForElementsInRect({0, 150, 500, 300});
    EXPECT_TRUE(std::ranges::all_of(inSight, [](const CollectionViewLayoutAttributes& attributes) {
        return attributes.elementCategory == ::Tavrelo::CollectionView::CollectionViewItemType::Cell;
    }));
    EXPECT_EQ(inSight.size(), 4u);
}

} // namespace
} // namespace Tavrelo::Game

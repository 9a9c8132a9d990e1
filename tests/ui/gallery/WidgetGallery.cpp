/*
 * Fills a page of widgets with sample states and texts, and prints what the user does with them.
 * OnCreate sets the parts that are the same in each language, attaches the list and hooks up the
 * printing. ShowTexts then writes the texts of one language into the labels, keeps the row title
 * in m_rowTitle and reloads the list, whose rows read that title when they are filled. The widgets
 * are found by node paths, so a renamed node in the page has to be renamed here too.
 */
#include "ui/gallery/WidgetGallery.h"

#include "engine/scene/Registry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "ui/tabs/TabBarViewController.h"
#include "ui/widgets/BarButton.h"
#include "ui/widgets/ProgressBar.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(WidgetGallery);

namespace {

// The names tie this to SetUpList: CollectionViewCell is the type its section is added for, and
// "name" is the node whose Text it fills. The button's label stays 960 in each row.
constexpr const char* ROW_TEMPLATE = R"(<node use="kit/row"><CollectionViewCell/>
    <node name="name" use="kit/heading" anchor="left" at="330 0" size="560 80" align="Left"/>
    <node name="deliver" use="kit/cost_button" anchor="right" at="-190 0" size="320 120" label="960"/></node>)";

struct SampleTexts {
    const char* title;
    const char* body;
    const char* longWord;
    const char* shortWord;
    const char* order;
};

// Keyed by LanguageInfo::Name, with the texts in the order of the SampleTexts fields. The bodies
// carry colour and size tags, so one label shows mixed styles. In the Chinese body a closing tag
// is split over two literals, which the compiler joins again.
const std::map<std::string, SampleTexts> SAMPLE_TEXTS{
    {"English",
     {"Widgets",
      "Every step you take waters the garden. Walk <color=#9cdd36>1,000 steps</color> to earn "
      "<size=64>25</size> energy!",
      "Maybe later", "Deliver", "Order"}},
    {"Russian",
     {"Элементы",
      "Каждый ваш шаг поливает сад. Пройдите <color=#9cdd36>1000 шагов</color> и получите <size=64>25</size> "
      "единиц энергии!",
      "Восстановить покупки", "Доставить", "Заказ"}},
    {"Chinese_Hans",
     {"控件一览",
      "你走的每一步都在浇灌花园。走满<color=#9cdd36>1000步</color>，即可获得<size=64>25</"
      "size>点能量，让植物快快长大！",
      "以后再说", "交付", "订单"}},
};

} // namespace

void WidgetGallery::OnCreate() {
    const Node& column = Child("root/panel/column");
    // One bar nearly empty and one three quarters full, to show the fill at a short and at a long
    // length.
    column.Child<ProgressBar>("bars/low").SetProgress(0.05f);
    column.Child<ProgressBar>("bars/high").SetProgress(0.75f);
    column.Child<BottomBarButton>("grid/count").UpdateBadge(BadgeType::StringType, "128");
    column.Child<BottomBarButton>("grid/check").UpdateBadge(BadgeType::CheckImageType);
    column.Child<Button>("buttons/long").onClick.Add(this, [] { fmt::print("clicked\n"); });
    column.Child<InputField>("controls/input").onEndEdit.Add(this, [](const std::string& text) {
        fmt::print("typed {}\n", text);
    });
    // The value can change many times in one drag, so the report goes through TellOnce with a flag
    // that lives in the page.
    column.Child<Slider>("controls/slider").onValueChanged.Add(this, [this](float value) {
        TellOnce(value >= 1, m_hasSlidToTheEnd, "slid to the end");
    });

    TabBar& tabs = Child<TabBar>("root/panel/tabs/TabBar");
    tabs.Select(0);
    // The badge goes on the second tab, as items count from 0, so it is seen on a tab that is not
    // selected.
    tabs.Item(1).SetBadgeShow(true);
    SetUpList();
}

void WidgetGallery::SetUpList() {
    auto& view = Child<CollectionView>("root/panel/tabs/Contents/content_list");
    // The prefab is registered under the name that the section below gives as its cell, so the two
    // strings must stay equal.
    view.RegisterPrefabForCell("row", Template::Parse(ROW_TEMPLATE));
    m_list.Attach(view);
    view.onValueChanged.Add(this,
                            [this](Vec2 position) { TellOnce(position.y < 1, m_hasScrolled, "scrolled"); });
    // The 500 rows are 190 high with gaps of 20, or 500 * 190 + 499 * 20 = 104980 in all, far more
    // than a screen shows. The last function runs when a cell is given a row and reads m_rowTitle
    // at that moment. Rows count from 0 but are shown from 1, so row 0 reads "Order 1" in English.
    m_list.AddSection<CollectionViewCell>(
        {.cell = "row", .size = {0, 190}, .lineSpacing = 20}, [] { return 500; },
        [this](CollectionViewCell& cell, int row) {
            cell.Child<Text>("name").SetText(fmt::format("{} {}", m_rowTitle, row + 1));
        });
}

// The flag is the caller's own and is set before printing, so each kind of event is told apart and
// printed at most once for a page.
void WidgetGallery::TellOnce(bool happened, bool& told, const char* what) {
    if (happened && !told) {
        told = true;
        fmt::print("{}\n", what);
    }
}

void WidgetGallery::ShowTexts(const LanguageInfo& language) {
    // A language without an entry makes at() throw before a label has been changed.
    const SampleTexts& texts = SAMPLE_TEXTS.at(language.Name);
    const auto show = [this](const char* path, const char* text) {
        Text::LabelOf(Child("root/panel").Child(path)).SetText(text);
    };
    show("title", texts.title);
    show("column/body", texts.body);
    show("column/buttons/long", texts.longWord);
    show("column/buttons/off", texts.shortWord);
    show("column/controls/input/Placeholder", texts.longWord);
    show("column/grid/count", texts.order);
    show("column/grid/check", texts.shortWord);
    show("column/grid/plain", texts.longWord);
    show("tabs/TabBar/first", texts.order);
    show("tabs/TabBar/second", texts.shortWord);
    // The title has to be set before the reload, as the rows take it from m_rowTitle while they
    // are filled again.
    m_rowTitle = texts.order;
    m_list.Reload();
}

} // namespace Tavrelo::Game

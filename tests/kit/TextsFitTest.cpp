#include <regex>

#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationService.h"
#include "framework/StringCustomFormat.h"

namespace Tavrelo {
namespace {

using Framework::LanguageInfo;
using Localization::LocalizationService;

// The tours look only at the plants that their pages happen to show. An order's cell is the narrowest place
// where a plant's name stands, and a long word there cannot wrap.
TEST(TextsFit, EveryPlantNameIsLegibleInAnOrderInEveryLanguage) {
    constexpr float SMALLEST_LEGIBLE_SIZE = 26;
    Node& plant = Template::Load("prefab_task/OrderedPlant").Instantiate();
    Text& name = plant.Child("content/TaskOrder_PlantElementView_Child/Name").Require<Text>();
    for (const LanguageInfo& language : LanguageInfo::All) {
        LocalizationService texts;
        texts.SetLanguage(language);
        for (const auto& [key, text] : texts.GetFile("plants")) {
            if (key.ends_with(".name")) {
                name.SetText(text);
                EXPECT_GE(name.FittedSize(), SMALLEST_LEGIBLE_SIZE)
                    << language.Name << " " << key << " " << text;
            }
        }
    }
}

// A place for another order reads alike in every row of the list, whether one plant or a dozen are left, and
// keeps to the two lines that its text breaks into.
TEST(TextsFit, EveryLockedOrderPlaceReadsAlikeWhateverItsCount) {
    Node& cell = Template::Load("prefab_task/TaskOrderEmptyCellView").Instantiate();
    Text& text = cell.Child("content/Text").Require<Text>();
    for (const LanguageInfo& language : LanguageInfo::All) {
        LocalizationService texts;
        texts.SetLanguage(language);
        for (const int count : {3, 17}) {
            text.SetText(
                Localization::StringCustomFormat::CustomFormat(texts.Get("task.order.unlock"), count));
            EXPECT_EQ(text.FittedSize(), float(text.FontSize())) << language.Name << " " << count;
            EXPECT_EQ(text.LineCount(), 2) << language.Name << " " << count;
        }
    }
}

// A count and the word it counts are joined by a space that does not break, so that a line never ends on a
// bare number and leaves "fois", "volte" or "vezes" to the next.
TEST(TextsFit, ACountStaysWithItsWord) {
    const std::regex countThenWord(R"(\{\d[^}]*\} [a-z\xC3])");
    for (const LanguageInfo& language :
         {LanguageInfo::French, LanguageInfo::Italian, LanguageInfo::Portuguese}) {
        LocalizationService texts;
        texts.SetLanguage(language);
        for (const auto& [key, text] : texts.Strings) {
            EXPECT_FALSE(std::regex_search(text, countThenWord))
                << language.Name << " " << key << " " << text;
        }
    }
}

} // namespace
} // namespace Tavrelo

#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationService.h"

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

} // namespace
} // namespace Tavrelo

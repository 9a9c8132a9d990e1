/*
 * Sets a section title and fits its plate to the text.
 */
#include "tasks/views/orders/TaskHeaderView.h"

#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(TaskHeaderView);

void TaskHeaderView::UpdateContents(std::string_view title) {
    constexpr float PLATE_MARGINS = 80;
    Text& label = Child<Text>("Image/Text");
    label.SetText(title);
    Node& plate = Child("Image");
    // Measured after the text is set, or the old title's width would count. A label 200 wide gives
    // a plate of 280.
    plate.SetSize({label.PreferredWidth() + PLATE_MARGINS, plate.Height()});
}

} // namespace Tavrelo::Game

#pragma once

#include "framework/Namespaces.h"
#include "ui/lists/ListViewCtrl.h"

namespace Tavrelo::Game {

struct EventCellViewModel {
    int eventId = 0;
    Sprite icon;
    std::string name;
    std::string time;
    bool showBadge = false;
    // The flag tells the fund's return.
    bool showFlag = false;
    std::function<void(int eventId)> onClick;
};

// The poster of one running event.
class EventCellView : public ListViewCell {
public:
    void UpdateContent(const EventCellViewModel& model);
};

} // namespace Tavrelo::Game

#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Tavrelo::Game {

struct LabBoxModel;
struct LabSlotModel;

// What the lab's tiles offer, and what their buttons do.
class LabSlotActions {
public:
    using SlotPtr = std::shared_ptr<LabSlotModel>;

    // The first research that is near enough to its end gets to offer a video, and no other does.
    static void ChooseVideoSlot();
    // The free slot, then a tile for each flask that is for sale.
    static std::vector<SlotPtr> SupplySlots();

    // What the tiles show again once a research has been finished early: the tile itself after rubies, the
    // whole list after a video, since another research may then offer the next one.
    struct Redraw {
        std::function<void()> tile;
        std::function<void()> list;
    };

    // By the slot's state: a hint, finishing the research, opening the box, or buying the flask.
    static void Act(SlotPtr slot, Redraw redraw = {});
    // Pays the box, then shows it on the box page.
    static void OpenBox(const std::shared_ptr<LabBoxModel>& box);

private:
    static void FinishResearch(const SlotPtr& slot, Redraw redraw);
    static void OpenResearchedBox(LabSlotModel& slot);
    static void BuyFlask(const LabSlotModel& slot);
    static void OpenFreeBox(const SlotPtr& slot);
};

} // namespace Tavrelo::Game

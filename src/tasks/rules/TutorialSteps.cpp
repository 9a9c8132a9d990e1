/*
 * Writes each tutorial as a list of steps and gathers the lists by mode. Small builders such as
 * Click and Wait make a Step with usual settings, chained calls adjust it, and it then converts to
 * a TutorialStepConfig. WithHomeLocked and FromHome add framing steps, so the first step written
 * in a list is number 2 or 3. The order matters beyond this code: saved progress refers to steps
 * by number, and TutorialProgress also names two steps of the order tutorial.
 */
#include "tasks/rules/TutorialSteps.h"

#include "tasks/rules/TutorialTargets.h"

namespace Tavrelo::Game {
namespace TutorialScript {
namespace {

namespace To = TutorialTargets;
using Operation = TutorialStepOperation;
using Place = TutorialDescLocation;
using Steps = std::vector<TutorialStepConfig>;

// Lets a step be written as one line that names only what differs from a silent step.
class Step {
public:
    explicit Step(Operation operation) {
        m_config.gOperation = operation;
        // The config's own default is LowMiddle, so without this a step that says nothing would
        // still have a place for a dialog.
        m_config.gDescLocation = Place::None;
    }
    // Implicit on purpose of the lists below, where a chain of calls stands directly as a
    // TutorialStepConfig.
    operator TutorialStepConfig() const { return m_config; }

    Step& Say(int text, Place place = Place::LowMiddle) {
        // Say(4) gives the key "tutorial.view.desc.num4". The place is set as well, so an At
        // before Say would be overwritten. With Place::None the key is kept but no dialog is
        // shown.
        m_config.gDailogStr = fmt::format("tutorial.view.desc.num{}", text);
        return At(place);
    }
    Step& SayOfVillagers(int text) {
        m_config.gDailogStr = fmt::format("tutorial.view.desc.villager.num{}", text);
        return At(Place::LowMiddle);
    }
    Step& On(const To::Target& target) {
        // Replaces the object's name, so Named has to come after On, as it does in PickPlant.
        m_config.gScriptTargetObjectName = target.object;
        m_config.gClassTypeName = target.component;
        m_config.gActionName = target.method;
        m_config.gSizeTargetObjectPath = target.highlight;
        m_config.gSortMethod = target.search;
        return *this;
    }

    Step& At(Place place) { return Set(m_config.gDescLocation, place); }
    Step& Hand(TutorialAnimationType hand) { return Set(m_config.gAnimationType, hand); }
    Step& Mirrored() { return Set(m_config.gIsPointerNeedsInvert, true); }
    Step& Named(std::string object) { return Set(m_config.gScriptTargetObjectName, std::move(object)); }
    Step& From(std::string object) { return Set(m_config.gDragFrom, std::move(object)); }
    Step& Onto(std::string object) { return Set(m_config.gDragTo, std::move(object)); }
    Step& Seconds(float seconds) { return Set(m_config.gSecends, seconds); }
    Step& Buttons(bool enabled) { return Set(m_config.gHomepageButtonsState, enabled); }
    Step& Reload() { return Set(m_config.gNeedReloadDailog, true); }
    // Wrapped in an optional by hand, because Set deduces one type from both arguments and would
    // not compile with a plain track.
    Step& Track(TutorialTrack track) { return Set(m_config.gTracker, std::optional(std::move(track))); }

    // Where a player who leaves during the step resumes.
    Step& Back() { return Set(m_config.gRollbackMethod, TutorialStepRollbackMethod::GobackOneStep); }
    Step& Forward() { return Set(m_config.gRollbackMethod, TutorialStepRollbackMethod::GoforwardOneStep); }

private:
    template <class Field>
    Step& Set(Field& field, Field value) {
        field = std::move(value);
        return *this;
    }

    TutorialStepConfig m_config;
};

Step Click(const To::Target& target) {
    return Step(Operation::Click).On(target).Hand(TutorialAnimationType::Click);
}

Step PickPlant(const char* plantConfigId) {
    // The plant's id takes the place of the target's object name, since the wanted entry is
    // searched for in a list. Going back leads over earlier picks and tips to the click that opens
    // the nursery.
    return Click(To::NURSERY_PLANT).Named(plantConfigId).Back();
}

Step Drag(const char* from, const char* to) {
    // Has no rollback method, so a returning player resumes at the drag itself, unless the slot it
    // starts from is already empty.
    return Step(Operation::Drag).From(from).Onto(to).Hand(TutorialAnimationType::Drag);
}

Step Dialog() {
    return Step(Operation::ClickDailog);
}

Step Wait(Operation operation = Operation::Wait) {
    // A wait is not resumed: a player who left during it goes on to the next step.
    return Step(operation).Forward();
}

Step ShowTip() {
    return Step(Operation::WaitForTips).Seconds(2.0f).Back();
}

// The home buttons are dead for as long as a tutorial runs.
Steps WithHomeLocked(Steps steps) {
    // Neither framing step has a rollback method, so Rollback stops at them: walking back ends at
    // step 1, which locks the buttons again, and walking forward ends at the last step, which
    // frees them.
    steps.insert(steps.begin(), Step(Operation::ChangeHomepageButtonsState).Buttons(false));
    steps.push_back(Step(Operation::ChangeHomepageButtonsState).Buttons(true));
    return steps;
}

// A feature's tutorial can begin anywhere, so it first brings the player home.
Steps FromHome(Steps steps) {
    // Inserted before the lock is added, so the final order is lock, close pages, the given steps,
    // unlock.
    steps.insert(steps.begin(), Step(Operation::CheckAndClosePages));
    return WithHomeLocked(std::move(steps));
}

// Runs through planting, merging and unlocking twice, then turns to energy. It does not close
// pages first, so the first dialog is step 2. The numbers in Track are written by hand and do not
// follow when steps are added or moved.
Steps mainConfigs() {
    return WithHomeLocked({
        Dialog().Say(1),
        Dialog().Say(2),
        Click(To::NURSERY_BUTTON).Say(3).Reload(),
        PickPlant("plant_greenbelt_03").Say(4),
        ShowTip().Say(5),
        PickPlant("plant_greenbelt_01").Say(6),
        PickPlant("plant_greenbelt_02").Say(6),
        Click(To::NURSERY_PLANT_CHOSEN).Say(7).Back().Track({"Plant first 2 plants", 8}),
        Click(To::NURSERY_CLOSE).Say(7).Forward().Reload(),
        Drag("PlantCellSlot_01", "PlantCellSlot_02").Say(8),
        Wait(Operation::WaitSynthesis).Say(9),
        Click(To::MERGED_PLANT).Say(10),
        Click(To::UNLOCK_MERGED_PLANT).Say(10).Back().Reload(),
        Click(To::ALERT_CONFIRM).Say(10, Place::None).Back(),
        Wait().Say(10, Place::None),
        Dialog().Say(11),
        Dialog().Say(12),
        Dialog().Say(13).Track({"Merge the first set of plants and unlock new plant", 18}),

        Click(To::NURSERY_BUTTON).Say(13).Reload(),
        PickPlant("plant_greenbelt_05").Say(14, Place::Top),
        ShowTip().Say(14, Place::Top),
        PickPlant("plant_greenbelt_02").Say(14, Place::Top),
        PickPlant("plant_greenbelt_03").Say(14, Place::Top),
        Click(To::NURSERY_PLANT_CHOSEN).Say(15, Place::Top).Back().Track({"Plant another plant", 21}),
        Click(To::NURSERY_CLOSE).Say(15, Place::Top).Forward().Reload(),
        Drag("PlantCellSlot_01", "PlantCellSlot_02").Say(16),
        Wait(Operation::WaitSynthesis).Say(17),
        Click(To::MERGED_PLANT).Say(18),
        Click(To::UNLOCK_MERGED_PLANT).Say(18).Back().Reload(),
        Click(To::ALERT_CONFIRM)
            .Say(18, Place::None)
            .Back()
            .Track({"Merge the second set of plants and unlock new plant", 30}),
        Wait().Say(19, Place::None),
        Wait().Say(19),

        Wait(Operation::WaitGrowth).Say(20),
        Step(Operation::WaitGenEnergy).Say(20),
        Click(To::COLLECT_ENERGY).Say(21).Track({"First time to collection energy from plants", 34}),
        Click(To::ENERGY_BUTTON).Say(22).Reload(),
        Click(To::ENERGY_SECOND_TAB).Say(23, Place::Bottom).Back(),
        Click(To::ENERGY_CLOSE).Say(24, Place::Bottom).Forward().Track({"Device connect", 34, true}),
        Dialog().Say(25, Place::Bottom),
        Dialog().Say(26, Place::Bottom),
    });
}

// Each step written here moves forward on rollback, so a player who left at steps 3 to 6 resumes
// at 7, which only frees the home buttons. The lesson is not repeated.
Steps stepConfigs() {
    return FromHome({
        Click(To::STEPS_ALERT_CLOSE).Say(27, Place::Bottom).Forward(),
        Click(To::ENERGY_BUTTON).Say(28).Forward().Reload(),
        Click(To::ENERGY_FIRST_OFFER).Say(29, Place::Bottom).Forward(),
        Click(To::ENERGY_CLOSE).Say(30).Forward().Reload(),
    });
}

Steps warehouseConfigs() {
    // This tutorial begins only when the current world has no empty slot, so the drag has a plant
    // to take.
    return FromHome({Drag("PlantCellSlot_14", "WarehouseBarButton").Say(39, Place::Middle)});
}

// Leaving at the confirmation, step 4, leads back to the boost button at step 3. Leaving at the
// dialog after it leads on to step 6, the unlock, so the boost is not asked for again.
Steps speedBoost() {
    return FromHome({
        Click(To::BOOST_BUTTON).Say(40, Place::Bottom),
        Click(To::ALERT_CONFIRM).Say(40, Place::Bottom).Back(),
        Dialog().Say(40, Place::Bottom).Forward().Reload(),
    });
}

// Steps 4 to 6 go back to the orders button at step 3, and step 10 goes back to the second click
// on that button at step 9. CanFirstOrderBePlayed holds the numbers 6 and 10, so a change to the
// steps before those must be carried over there.
Steps orderConfigs() {
    return FromHome({
        Click(To::ORDERS_BUTTON).Say(31).Reload(),
        Click(To::ORDERED_PLANT).Say(32, Place::Bottom).Back(),
        Click(To::ORDER_ALERT_PLANT).Say(32, Place::Bottom).Back(),
        Click(To::ORDER_ALERT_SUBMIT).Say(32, Place::Bottom).Back(),
        Click(To::ORDERS_CLOSE).Say(33, Place::Bottom).Forward(),
        Wait(Operation::WaitGrowth).Say(34),
        Click(To::ORDERS_BUTTON).Say(35),
        Click(To::FIRST_ORDER_SUBMIT).Say(36, Place::Bottom).Back(),
        Wait().Say(36, Place::None),
        Click(To::ORDERS_CLOSE).Say(37, Place::Bottom).Forward(),
    });
}

// Steps 4 and 5 go back to the first click at step 3, as their targets appear only after the
// clicks before them. The wait after the payment moves forward instead, so a returning player gets
// the dialog and does not pay again.
Steps worldConfigs() {
    return FromHome({
        Click(To::NEXT_WORLD).Say(41, Place::Bottom).Mirrored(),
        Click(To::DESERT_ICON).Say(41, Place::Bottom).Back().Seconds(0.3f),
        Click(To::ALERT_PAY).Say(41, Place::Bottom).Back().Seconds(0.5f),
        Wait(),
        Dialog().Say(41),
        Click(To::NURSERY_BUTTON).Say(42).Reload(),
    });
}

Steps burstWoodsConfigs() {
    return FromHome({Dialog().Say(43, Place::Bottom)});
}

// The list is scrolled before the free slot is clicked, and leaving at either step leads back to
// the lab button. From the flask wait on, the steps move forward to the final unlock. The slot
// click has a dialog place but no text.
Steps labConfigs() {
    return FromHome({
        Click(To::LAB_BUTTON).Say(44).Reload(),
        Step(Operation::AutoScroll).On(To::LAB_SLOT_LIST).Back(),
        Click(To::LAB_FREE_SLOT).At(Place::LowMiddle).Back(),
        Wait(Operation::WaitFlask),
        Dialog().Say(45, Place::Bottom).Forward(),
        Click(To::LAB_SECOND_TAB).Say(46, Place::Bottom).Forward(),
    });
}

// Rollback carries a player who left at steps 3 to 8 forward to 9, the closing dialog, so the
// sending and collecting are not repeated.
Steps villagerConfigs() {
    return FromHome({
        Click(To::EXPLORE_BUTTON).SayOfVillagers(1).Forward().Reload(),
        Click(To::VILLAGER_SEND).SayOfVillagers(2).Forward(),
        Wait().SayOfVillagers(3),
        Click(To::VILLAGER_COLLECT).SayOfVillagers(4).Forward(),
        Wait().At(Place::LowMiddle),
        Click(To::VILLAGE_NURSERY).SayOfVillagers(5).Forward(),
        Dialog().SayOfVillagers(6),
    });
}

} // namespace
} // namespace TutorialScript

std::map<TutorialPageMode, std::vector<TutorialStepConfig>> BuildTutorialSteps() {
    using namespace TutorialScript;
    // A mode left out here would have a total of 0 steps, and MoveTo would then mark it finished
    // at step 1.
    return {
        {TutorialPageMode::Main, mainConfigs()},
        {TutorialPageMode::StepCollection, stepConfigs()},
        {TutorialPageMode::PlantStorage, warehouseConfigs()},
        {TutorialPageMode::SpeedBoost, speedBoost()},
        {TutorialPageMode::TaskOrder, orderConfigs()},
        {TutorialPageMode::UnlockWorld, worldConfigs()},
        {TutorialPageMode::BurstWoods, burstWoodsConfigs()},
        {TutorialPageMode::Lab, labConfigs()},
        {TutorialPageMode::Villager, villagerConfigs()},
    };
}

} // namespace Tavrelo::Game

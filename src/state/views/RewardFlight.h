#pragma once

#include "engine/core/Params.h"
#include "framework/BaseBehaviour.h"
#include "state/rules/CurrencyPriceModel.h"

#include <vector>

namespace Tavrelo::Game {

LUMFERN_ENUM(CurrencyGotAnimationType, Energy, Ruby, Purplegem, Ingrediant, Shinning, PassPoint);

// Pieces of one kind, and where they fly.
struct CurrencyGotAnimationTarget {
    Ref<Node> target;
    CurrencyGotAnimationType type = CurrencyGotAnimationType::Energy;
    int count = 1;
    // In place of the type's usual picture, such as the flask that was won.
    Sprite picture;
};

// A reward on its way to the bar: pieces hop out with a sparkle, then slide to their targets, while a flask
// makes one high jump. It plays on a canvas of its own, which takes all touches until the last has landed.
class RewardFlight : public BaseBehaviour {
public:
    using Targets = std::vector<CurrencyGotAnimationTarget>;

    // From a point in world space. `landed` runs even if the caller's page has closed meanwhile, so wrap it
    // in Guard if it uses a view. With no targets it runs at once.
    static void Play(Vec2 from, Targets targets, Action landed = {});
    // The fly-in of an order list, under the waiting page until the last piece has landed: the pieces drop 3
    // below the point, spread across the screen, hop one after
    // another and slide to their bar together, while a flask makes one high jump to its target. Currency
    // pieces light the three sparkles of the flight where they drop; all kinds share them, so the first kind
    // to land puts them all out.
    static void Drop(Vec2 from, Targets targets, Action landed = {});
    // For a reward that has been paid already: from the button to its page's bar, while touches go on.
    static void Celebrate(const CurrencyPriceModel& reward, Node& button);
    // To the bar of the view's page: 3 pieces for energy, 2 for rubies and 1 for purple gems.
    static Targets TargetsFor(const CurrencyPriceModel& reward, Node& view);

private:
    Routine Fly(Vec2 from, Targets targets, Action landed);
    Routine DropAll(Vec2 from, Targets targets, Action landed);
    Routine DropAndUpTask(Vec2 centre, CurrencyGotAnimationTarget target);
    Routine DropCurveTask(Vec2 centre, CurrencyGotAnimationTarget target);
    Routine HopAndSlide(Node* piece, Vec2 spot, Ref<Node> target, float pause);
    Routine Leap(Node* piece, Ref<Node> target);
    Node& AddPiece(const CurrencyGotAnimationTarget& target, Vec2 position);
    void LightShining(std::size_t index, Vec2 position);
    void ResetShinings();

    std::vector<Ref<Node>> m_shinings;
};

} // namespace Tavrelo::Game

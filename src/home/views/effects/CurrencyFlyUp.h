#pragma once

#include "home/views/HomePart.h"
#include "state/rules/CurrencyType.h"
#include "state/rules/CustomDouble.h"

namespace Tavrelo::Game {

// The amounts that float up from where currency was collected. Idle texts wait under this node.
class CurrencyFlyUp : public HomePart {
protected:
    void OnCreate() override { SetupCurrencyObjectPool(); }
    void OnFirstFrame() override;

private:
    // From a point in world space. Nothing shows for an amount of 0.
    void PlayCollectCurrencyAnimation(Vec2 from, CustomDouble amount, CurrencyType type);

    void SetupCurrencyObjectPool();
    Node& MakeText();
    Node& DequeueCurrencyObjectFromPool();
    void EnqueueCurrencyObjectIntoPool(Node& text);
};

} // namespace Tavrelo::Game

/*
 * Floats a text up from each point where currency was collected, and reuses the texts through a
 * pool. The pool is simply this node's children: a text in flight hangs under the page's move root
 * and comes back when its sequence ends. Nothing else may therefore be parented to this node.
 */
#include "home/views/effects/CurrencyFlyUp.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/Template.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "framework/ColorUtil.h"
#include "home/views/HomePage.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(CurrencyFlyUp);

namespace {

constexpr int FIRST_IDLE_TEXTS = 15;
// If 20 texts fly at once from a pool of 15, five are made anew; on their return 17 are kept and
// three destroyed.
constexpr int MOST_IDLE_TEXTS = 17;

constexpr float RISE_SECONDS = 1.5f;
constexpr float LINGER_SECONDS = 0.3f;

// The outline tells the currency apart.
Color FlyUpOutlineOf(CurrencyType type) {
    switch (type) {
    case CurrencyType::Ruby:
        return ColorUtil::HexColor("#FF0000");
    case CurrencyType::Purplegem:
        return ColorUtil::HexColor("#D350DD");
    default:
        return ColorUtil::HexColor("#FFD800FF");
    }
}

} // namespace

void CurrencyFlyUp::SetupCurrencyObjectPool() {
    for (int count = 0; count < FIRST_IDLE_TEXTS; ++count) {
        MakeText();
    }
}

void CurrencyFlyUp::OnFirstFrame() {
    Page().onCurrencyCollected.Add(this, &CurrencyFlyUp::PlayCollectCurrencyAnimation);
}

void CurrencyFlyUp::PlayCollectCurrencyAnimation(Vec2 from, CustomDouble amount, CurrencyType type) {
    // Negative amounts are dropped as well.
    if (amount <= 0) {
        return;
    }
    Node& node = DequeueCurrencyObjectFromPool();
    Text& text = node.Require<Text>();
    text.SetText(fmt::format("+{}", amount));
    text.SetOutlineColor(FlyUpOutlineOf(type));
    node.SetWorldPosition({from.x, from.y + 1});
    node.SetActive(true);
    // The text rises from 1 to 2.5 above the point, lingers, and goes back to the pool after 1.8
    // seconds.
    Sequence(this)
        .Append(MoveYTo(node, from.y + 1 + 1.5f, RISE_SECONDS))
        .AppendInterval(LINGER_SECONDS)
        .AppendCallback(Guard(&node, [this, &node] { EnqueueCurrencyObjectIntoPool(node); }));
}

Node& CurrencyFlyUp::MakeText() {
    Node& text = Template::Load("prefab_home/CurrencyText").Instantiate(&GetNode());
    text.SetName("CurrencyText");
    text.SetActive(false);
    return text;
}

Node& CurrencyFlyUp::DequeueCurrencyObjectFromPool() {
    // A text made here starts as a child of this node too, so both cases need the move to the
    // other parent below.
    Node& text = GetNode().ChildCount() > 0 ? GetNode().ChildAt(0) : MakeText();
    text.SetActive(false);
    text.SetParent(&Page().MoveRoot());
    return text;
}

void CurrencyFlyUp::EnqueueCurrencyObjectIntoPool(Node& text) {
    if (GetNode().ChildCount() >= MOST_IDLE_TEXTS) {
        text.Destroy();
        return;
    }
    text.SetActive(false);
    text.SetParent(&GetNode(), Keep::World);
}

} // namespace Tavrelo::Game

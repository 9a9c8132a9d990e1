#include "home/views/effects/CurrencyFlyUp.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/Template.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "home/views/HomePage.h"
#include "ui/widgets/Sparkles.h"

namespace Tavrelo::Game {

LUMFERN_COMPONENT(CurrencyFlyUp);

namespace {

constexpr int FIRST_IDLE_TEXTS = 15;
constexpr int MOST_IDLE_TEXTS = 17;

struct FlyUpLook {
    Color color;
    const char* icon;
};

FlyUpLook FlyUpLookOf(CurrencyType type) {
    switch (type) {
    case CurrencyType::Ruby:
        return {Color::FromRgb(0xff0000), "ui_common_sheets/icon_diamond"};
    case CurrencyType::Purplegem:
        return {Color::FromRgb(0xd350dd), "ui_common_sheets/icon_purplegem"};
    default:
        return {Color::FromRgb(0xffd800), "ui_common_sheets/icon_energy"};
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
    if (amount <= 0) {
        return;
    }
    const FlyUpLook look = FlyUpLookOf(type);
    Sparkles{.count = 7, .reach = 150, .size = 56, .picture = Sprite::Load(look.icon)}.Scatter(
        Page().MoveRoot(), from);

    Node& node = DequeueCurrencyObjectFromPool();
    Text& text = node.Require<Text>();
    text.SetText(fmt::format("+{}", amount));
    text.SetColor(look.color);
    node.SetWorldPosition({from.x, from.y + 1});
    node.SetLocalScale(0.4f);
    node.SetActive(true);
    Sequence(this)
        .Append(MoveYTo(node, from.y + 2.5f, 1.5f))
        .Join(ScaleTo(node, 1.0f, 0.3f).SetEase(Ease::OutBack))
        .Insert(1.5f, FadeTo(text, 0, 0.3f))
        .AppendCallback(Guard(&node, [this, &node] { EnqueueCurrencyObjectIntoPool(node); }));
}

Node& CurrencyFlyUp::MakeText() {
    Node& text = Template::Load("prefab_home/CurrencyText").Instantiate(&GetNode());
    text.SetName("CurrencyText");
    text.SetActive(false);
    return text;
}

Node& CurrencyFlyUp::DequeueCurrencyObjectFromPool() {
    Node& text = GetNode().ChildCount() > 0 ? GetNode().ChildAt(0) : MakeText();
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

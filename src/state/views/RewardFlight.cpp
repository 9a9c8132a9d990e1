/*
 * Sends reward pieces from a point to their targets, in routines that run on a freshly made flight
 * node. Play and Celebrate run Fly, which starts one routine per piece; Drop runs DropAll, which
 * starts one per target. Both wait for all of these, destroy the flight and then call the
 * callback, if there is one. Targets are held as Refs and tested after the waits, since a page can
 * close while pieces are in the air.
 */
#include "state/views/RewardFlight.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "framework/UIManager.h"
#include "state/views/BaseCurrencyPage.h"

namespace Tavrelo::Game {
namespace {

// Distances are in world units.
constexpr float PIECE_SPACING = 0.95f;
constexpr float HOP_DROP = 0.5f;
constexpr float HOP_HEIGHT = 1.4f;
constexpr float LEAP_HEIGHT = 4;
constexpr float HOP_SECONDS = 0.4f;
constexpr float PAUSE_SECONDS = 0.15f;
constexpr float STAGGER_SECONDS = 0.04f;
constexpr float SLIDE_SECONDS = 0.45f;
constexpr float LEAP_SECONDS = 0.9f;

// The drop of an order list, in world units and seconds.
constexpr float DROP_BELOW = 3;
constexpr float DROP_SPREAD = 4;
constexpr float DROP_HOP_HEIGHT = 0.5f;
constexpr float DROP_HOP_SECONDS = 0.3f;
constexpr float DROP_PAUSE_SECONDS = 0.5f;
constexpr float DROP_SLIDE_SECONDS = 0.5f;
constexpr Vec2 DROP_LANDING{0.5f, 0};
constexpr Vec2 FLASK_SCATTER{2.5f, 1};
constexpr float FLASK_HOP_HEIGHT = 0.15f;
constexpr float FLASK_LEAP_HEIGHT = 10;
constexpr float FLASK_LEAP_SECONDS = 0.8f;
constexpr std::size_t SHINING_COUNT = 3;

float RandomBetween(float low, float high) {
    return Random::Shared().Range(low, high);
}

// By CurrencyGotAnimationType.
constexpr std::array PIECE_PICTURES{"icon_energy",     "icon_diamond", "icon_purplegem",
                                    "bg_flask_normal", "icon_star",    "icon_pass_point"};

bool Shines(CurrencyGotAnimationType type) {
    return type == CurrencyGotAnimationType::Energy || type == CurrencyGotAnimationType::Ruby ||
           type == CurrencyGotAnimationType::Purplegem;
}

void LandPiece(Node& piece, const Ref<Node>& target) {
    piece.Destroy();
    if (target) {
        // Pieces for one target can arrive 0.04 seconds apart while a punch lasts 0.25, so a
        // running punch is finished first; otherwise the next could start from a swollen scale.
        Tween::CompleteAllOf(target.Get());
        PunchScale(*target, Vec2(0.25f), 0.25f);
    }
}

} // namespace

LUMFERN_COMPONENT(RewardFlight);

void RewardFlight::Play(Vec2 from, Targets targets, Action landed) {
    auto& flight = Template::Load("prefab_common/RewardFlight").Instantiate().Require<RewardFlight>();
    // Started on the flight itself, so the routine does not depend on the caller's page. Fly takes
    // its arguments by value because they must outlive this call.
    flight.StartRoutine(flight.Fly(from, std::move(targets), std::move(landed)));
}

void RewardFlight::Drop(Vec2 from, Targets targets, Action landed) {
    // The flight is made after the waiting page, so that it stands over its veil.
    UIManager::Instance().OpenUI(UIType::WaitingIndicatorCanvas, {{"ShowLoading", false}});
    auto& flight = Template::Load("prefab_common/RewardFlight").Instantiate().Require<RewardFlight>();
    // DropAll does not place the burst as Fly does, so it is hidden.
    flight.SetActiveAt("burst", false);
    flight.StartRoutine(flight.DropAll(from, std::move(targets), std::move(landed)));
}

void RewardFlight::Celebrate(const CurrencyPriceModel& reward, Node& button) {
    auto& flight = Template::Load("prefab_common/RewardFlight").Instantiate().Require<RewardFlight>();
    flight.Sibling<TouchArea>().SetEnabled(false);
    flight.StartRoutine(flight.Fly(button.WorldPosition(), TargetsFor(reward, button), {}));
}

// The amount only decides whether a kind flies: 1 energy and 500 energy both give 3 pieces. A view
// outside a BaseCurrencyPage gives no targets, and Fly then ends at once.
RewardFlight::Targets RewardFlight::TargetsFor(const CurrencyPriceModel& reward, Node& view) {
    const auto* page = view.GetInParents<BaseCurrencyPage>();
    Targets targets;
    if (page && reward[CurrencyType::Energy] != 0) {
        targets.push_back({&page->EnergyCurrencyButton().Icon(), CurrencyGotAnimationType::Energy, 3});
    }
    if (page && reward[CurrencyType::Ruby] != 0) {
        targets.push_back({&page->RubyCurrencyButton().Icon(), CurrencyGotAnimationType::Ruby, 2});
    }
    if (page && reward[CurrencyType::Purplegem] != 0) {
        targets.push_back({&page->PurplegemCurrencyButton().Icon(), CurrencyGotAnimationType::Purplegem, 1});
    }
    return targets;
}

Routine RewardFlight::Fly(Vec2 from, Targets targets, Action landed) {
    Child("burst").SetWorldPosition(from);
    int pieceCount = 0;
    for (const CurrencyGotAnimationTarget& target : targets) {
        pieceCount += target.count;
    }

    // The pieces come down in a row, which keeps to the screen.
    const float halfRow = float(pieceCount - 1) * PIECE_SPACING / 2;
    // Keeps one spacing free beyond either end of the row, with x 0 as the middle. For 5 pieces
    // halfRow is 4 * 0.95 / 2 = 1.9, and on a width of 10 reach is 5 - 1.9 - 0.95 = 2.15. A start
    // at x 4 is pulled to 2.15, so the row runs from 0.25 to 4.05. The floor of 0 keeps the bounds
    // of std::clamp in order when the row is too wide.
    const float reach = std::max(GetNode().WorldRect().width / 2 - halfRow - PIECE_SPACING, 0.0f);
    Vec2 spot(std::clamp(from.x, -reach, reach) - halfRow, from.y - HOP_DROP);
    std::vector<RoutineHandle> flights;
    for (const CurrencyGotAnimationTarget& target : targets) {
        for (int i = 0; i < target.count; ++i) {
            Node* piece = &AddPiece(target, from);
            // The count of flights runs on across kinds, so the stagger does too: 0.15 seconds for
            // the first piece, 0.23 for the third.
            const float pause = PAUSE_SECONDS + STAGGER_SECONDS * float(flights.size());
            flights.push_back(StartRoutine(target.type == CurrencyGotAnimationType::Ingrediant
                                               ? Leap(piece, target.target)
                                               : HopAndSlide(piece, spot, target.target, pause)));
            spot.x += PIECE_SPACING;
        }
    }
    // All routines are already running, so waiting for them in turn lasts only as long as the
    // slowest.
    for (const RoutineHandle& flight : flights) {
        co_await flight;
    }
    GetNode().Destroy();
    if (landed) {
        landed();
    }
}

Routine RewardFlight::DropAll(Vec2 from, Targets targets, Action landed) {
    std::vector<RoutineHandle> drops;
    for (const CurrencyGotAnimationTarget& target : targets) {
        drops.push_back(StartRoutine(target.type == CurrencyGotAnimationType::Ingrediant
                                         ? DropCurveTask(from, target)
                                         : DropAndUpTask(from, target)));
    }
    for (const RoutineHandle& drop : drops) {
        co_await drop;
    }
    GetNode().Destroy();
    // The veil goes before the callback runs, so that what the callback opens is not left under
    // it.
    if (UIManager::Instance().HasOpenUI(UIType::WaitingIndicatorCanvas)) {
        UIManager::Instance().CloseUI(UIType::WaitingIndicatorCanvas);
    }
    if (landed) {
        landed();
    }
}

Routine RewardFlight::DropAndUpTask(Vec2 centre, CurrencyGotAnimationTarget target) {
    std::vector<Node*> pieces;
    std::vector<Vec2> hops;
    for (int j = 0; j < target.count; ++j) {
        const auto shift = static_cast<float>(Random::Shared().Range(-1, 1));
        // The x comes from the index, not from centre: pieces 0, 1 and 2 start around -4, 0 and 4,
        // each moved by the random shift.
        const Vec2 spot(shift + DROP_SPREAD * static_cast<float>(j) - DROP_SPREAD, centre.y - DROP_BELOW);
        Node& piece = AddPiece(target, spot);
        piece.Child("sparkle").SetActive(false);
        pieces.push_back(&piece);
        if (Shines(target.type)) {
            LightShining(static_cast<std::size_t>(j), spot);
        }
        hops.emplace_back(spot.x + RandomBetween(-1, 1), spot.y);
        co_await NextFrame();
    }
    for (std::size_t j = 0; j < pieces.size(); ++j) {
        // Awaited inside the loop, so the hops follow one another: three pieces take 3 * 0.3 = 0.9
        // seconds. The slides are all started first and awaited afterwards, so they run together.
        co_await JumpTo(*pieces[j], hops[j], DROP_HOP_HEIGHT, 1, DROP_HOP_SECONDS);
    }
    co_await Seconds(DROP_PAUSE_SECONDS);
    // Read once, after the hops and the pause, so a target that has moved meanwhile is still met.
    // A target that has gone is replaced by a default point, and the routine still ends.
    const Vec2 landing = target.target ? target.target->WorldPosition() + DROP_LANDING : Vec2{};
    std::vector<Tween> slides;
    for (Node* piece : pieces) {
        slides.push_back(MoveTo(*piece, landing, DROP_SLIDE_SECONDS));
    }
    for (Tween& slide : slides) {
        co_await slide;
    }
    for (Node* piece : pieces) {
        piece->Destroy();
    }
    ResetShinings();
}

Routine RewardFlight::DropCurveTask(Vec2 centre, CurrencyGotAnimationTarget target) {
    const Vec2 spot(RandomBetween(centre.x - FLASK_SCATTER.x, centre.x + FLASK_SCATTER.x),
                    RandomBetween(centre.y - FLASK_SCATTER.y, centre.y + FLASK_SCATTER.y));
    Node& flask = AddPiece(target, spot);
    flask.Child("sparkle").SetActive(false);
    // Jumps to its own spot, so the flask only bobs in place before the leap.
    co_await JumpTo(flask, spot, FLASK_HOP_HEIGHT, 1, DROP_HOP_SECONDS);
    co_await Seconds(DROP_PAUSE_SECONDS);
    // Without a target the flask is removed where it lies, and DropAll can still finish.
    if (target.target) {
        co_await JumpTo(flask, target.target->WorldPosition(), FLASK_LEAP_HEIGHT, 1, FLASK_LEAP_SECONDS);
    }
    flask.Destroy();
    ResetShinings();
}

Routine RewardFlight::HopAndSlide(Node* piece, Vec2 spot, Ref<Node> target, float pause) {
    co_await JumpTo(*piece, spot, HOP_HEIGHT, 1, HOP_SECONDS).SetEase(Ease::Linear);
    co_await Seconds(pause);
    // The target may have gone during the hop or the pause. The piece then vanishes on its spot,
    // and LandPiece, which tests again, punches nothing.
    if (target) {
        co_await MoveTo(*piece, target->WorldPosition(), SLIDE_SECONDS).SetEase(Ease::InQuad);
    }
    LandPiece(*piece, target);
}

Routine RewardFlight::Leap(Node* piece, Ref<Node> target) {
    if (target) {
        co_await JumpTo(*piece, target->WorldPosition(), LEAP_HEIGHT, 1, LEAP_SECONDS).SetEase(Ease::Linear);
    }
    LandPiece(*piece, target);
}

Node& RewardFlight::AddPiece(const CurrencyGotAnimationTarget& target, Vec2 position) {
    Node& piece = Template::Load("prefab_common/FlyingPiece").Instantiate(&GetNode());
    // The type's number indexes PIECE_PICTURES, so the array must keep the order of
    // CurrencyGotAnimationType. The name is built even if the target brings its own picture, so
    // at() throws for a type beyond the array in either case.
    const std::string usual = fmt::format("ui_common_sheets/{}", PIECE_PICTURES.at(ToInt(target.type)));
    piece.Child<Image>("icon").SetSprite(target.picture ? target.picture : Sprite::Load(usual));
    piece.SetWorldPosition(position);
    return piece;
}

// The pool of sparkles is made at the first that is lit; a kind with more pieces than sparkles leaves the
// rest unlit.
void RewardFlight::LightShining(std::size_t index, Vec2 position) {
    if (m_shinings.empty()) {
        for (std::size_t i = 0; i < SHINING_COUNT; ++i) {
            m_shinings.emplace_back(&Template::Load("prefab_common/Shining").Instantiate(&GetNode()));
        }
    }
    // The index counts within one kind, so kinds that drop together share sparkles: the first ruby
    // piece moves the sparkle that the first energy piece lit, or the other way round.
    if (index >= m_shinings.size() || !m_shinings[index]) {
        return;
    }
    Node& shining = *m_shinings[index];
    shining.SetActive(true);
    shining.SetWorldPosition(position);
    shining.Require<ClipPlayer>().Play("rhombus_01", false);
}

void RewardFlight::ResetShinings() {
    // Switched off but not destroyed, so LightShining can use the pool again.
    for (const Ref<Node>& shining : m_shinings) {
        if (shining) {
            shining->SetActive(false);
        }
    }
}

} // namespace Tavrelo::Game

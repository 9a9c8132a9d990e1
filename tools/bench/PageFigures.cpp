#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "bench/Tour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "framework/UIManager.h"

namespace Tavrelo::Bench {
namespace {

using Framework::UIType;

// For each kind of page, the milliseconds of each frame of its opening. Every launch does the very same
// work, so the shortest time is kept: it is the one that the rest of the machine disturbed least.
using Openings = std::map<UIType, std::vector<double>>;

// Times the frames in which each kind of page opens for the first time, from the tap on. Half a second
// counts, since a page may put work off until it has begun to slide in.
class OpeningWatch : public Object {
public:
    explicit OpeningWatch(Openings& openings) : m_openings(openings) {
        FrameLoop::Add(FramePhase::Draw, this, [this] { EndFrame(); });
    }

private:
    static constexpr size_t OPENING_FRAMES = 30;

    // The world page is a part of the home page, and the page manager does not know of it.
    bool IsOpen(UIType type) const {
        return type == UIType::WorldCanvas ? m_worldPage->ActiveInScene()
                                           : Framework::UIManager::Instance().HasOpenUI(type);
    }

    void EndFrame() {
        const double milliseconds = m_watch.LapMilliseconds();
        for (const UIType type : EnumValues<UIType>()) {
            size_t& age = m_ages[type];
            if (type != UIType::HomeCanvas && age < OPENING_FRAMES && IsOpen(type)) {
                std::vector<double>& frames = m_openings[type];
                frames.resize(std::max(frames.size(), age + 1), milliseconds);
                frames[age] = std::min(frames[age], milliseconds);
                ++age;
            }
        }
    }

    Openings& m_openings;
    std::map<UIType, size_t> m_ages;
    Ref<Node> m_worldPage = Scene::Find("move_root/world_page")->Child("root");
    Stopwatch m_watch;
};

// Gives the time of a home frame in that launch.
double WatchEveryPage(const Run& run, Openings& openings) {
    Playthrough game(run);
    game.DrawEveryFrame();
    const double homeFrame = game.FrameMilliseconds(run.Samples(120));
    const OpeningWatch watch(openings);
    Tour::OpenEveryPage(game);
    return homeFrame;
}

void WatchWorldPage(const Run& run, Openings& openings) {
    Playthrough game(run, LatePlayer::Stage::NineWorlds);
    game.DrawEveryFrame();
    game.GetDriver().Step(run.Samples(30));
    const OpeningWatch watch(openings);
    game.GetDriver().Tap("world_right");
    game.GetDriver().Wait(1);
}

// Each page with its longest frame, the slowest first.
std::vector<std::pair<double, UIType>> RankPages(const Openings& openings) {
    std::vector<std::pair<double, UIType>> ranking;
    for (const auto& [type, frames] : openings) {
        ranking.emplace_back(std::ranges::max(frames), type);
    }
    std::ranges::sort(ranking, std::greater());
    return ranking;
}

} // namespace

void MeasurePages(const Run& run) {
    Openings openings;
    double homeFrame = std::numeric_limits<double>::max();
    for (int launch = 0; launch < (run.brief ? 1 : 3); ++launch) {
        homeFrame = std::min(homeFrame, WatchEveryPage(run, openings));
        WatchWorldPage(run, openings);
    }
    const auto ranking = RankPages(openings);
    std::string basis = fmt::format("a home frame takes {:.2f} ms, and {} pages:", homeFrame, ranking.size());
    for (const auto& [milliseconds, type] : ranking) {
        basis += fmt::format("\n    {:7.2f} ms {}", milliseconds, type);
    }
    Report("page_open_frames", ranking.at(0).first / homeFrame, basis);
}

} // namespace Tavrelo::Bench

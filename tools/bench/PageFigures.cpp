#include "bench/Figures.h"
#include "bench/Playthrough.h"
#include "bench/Tour.h"
#include "engine/scene/FrameLoop.h"
#include "framework/UIManager.h"

namespace Tavrelo::Bench {
namespace {

using Framework::UIType;

// For each kind of page and each frame of its opening, one time from every launch.
using Openings = std::map<UIType, std::vector<std::vector<double>>>;

// Times the frames in which each kind of page opens for the first time, from the tap on. Half a second
// counts, since a page may put work off until it has begun to slide in.
class OpeningWatch : public Object {
public:
    explicit OpeningWatch(Openings& openings) : m_openings(openings) {
        FrameLoop::Add(FramePhase::Draw, this, [this] { EndFrame(); });
    }

private:
    static constexpr size_t OPENING_FRAMES = 30;

    void EndFrame() {
        const double milliseconds = m_watch.LapMilliseconds();
        for (const UIType type : EnumValues<UIType>()) {
            size_t& age = m_ages[type];
            if (type != UIType::HomeCanvas && age < OPENING_FRAMES &&
                Framework::UIManager::Instance().HasOpenUI(type)) {
                m_openings[type].resize(std::max(m_openings[type].size(), age + 1));
                m_openings[type][age++].push_back(milliseconds);
            }
        }
    }

    Openings& m_openings;
    std::map<UIType, size_t> m_ages;
    Stopwatch m_watch;
};

// Each page with its longest frame, the slowest first.
std::vector<std::pair<double, UIType>> RankPages(const Openings& openings) {
    std::vector<std::pair<double, UIType>> ranking;
    for (const auto& [type, frames] : openings) {
        ranking.emplace_back(Median(std::ranges::max(frames, {}, &Median)), type);
    }
    std::ranges::sort(ranking, std::greater());
    return ranking;
}

} // namespace

void MeasurePages(const Run& run) {
    Openings openings;
    std::vector<double> homeFrames;
    for (int launch = 0; launch < (run.brief ? 1 : 5); ++launch) {
        Playthrough game(run);
        game.DrawEveryFrame();
        homeFrames.push_back(game.FrameMilliseconds(run.Samples(120)));
        const OpeningWatch watch(openings);
        Tour::OpenEveryPage(game.GetDriver());
    }
    const double homeFrame = Median(homeFrames);
    const auto ranking = RankPages(openings);
    std::string basis = fmt::format("a home frame takes {:.2f} ms, and {} pages:", homeFrame, ranking.size());
    for (const auto& [milliseconds, type] : ranking) {
        basis += fmt::format("\n    {:7.2f} ms {}", milliseconds, type);
    }
    Report("page_open_frames", ranking.at(0).first / homeFrame, basis);
}

} // namespace Tavrelo::Bench

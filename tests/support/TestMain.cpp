#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "support/ExpectedError.h"

#include <gmock/gmock.h>

namespace Tavrelo {
namespace {

// Gives every test the same world: fresh statics, a Wednesday noon on the virtual clock and a fixed seed.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        ResetStatics();
        Clock::UseVirtual(DateTime(2025, 3, 12, 12, 0, 0, DateTimeKind::Utc));
        Random::SeedProcess(1);
    }

    void OnTestEnd(const testing::TestInfo&) override { ResetStatics(); }
};

} // namespace
} // namespace Tavrelo

int main(int argc, char** argv) {
    using namespace Tavrelo;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    const Log::Hook errorsFailTests([](Log::Level level, const std::string& text) {
        if (level >= Log::Level::Error && !ExpectedError::Claim(text)) {
            ADD_FAILURE() << "Logged error: " << text;
        }
    });
    return RUN_ALL_TESTS();
}

#pragma once

#include "bench/LatePlayer.h"
#include "drive/Driver.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Tavrelo {
class Renderer;
}

namespace Tavrelo::Bench {

// The late player's game, with sound, in a window off screen. It begins on a quiet home page.
class Playthrough : public Object {
public:
    explicit Playthrough(const Run& run, LatePlayer::Stage stage = LatePlayer::Stage::TenWorlds);
    ~Playthrough() override;

    Drive::Driver& GetDriver() { return m_driver; }
    SDL_Renderer* BareRenderer() const;

    // Waits for the home page, and closes what pops up over it.
    void SettleAtHome();

    // From now on, as in the real game, every frame is drawn to its last pixel and shown.
    void DrawEveryFrame();
    // Once, outside the frames.
    void Draw();
    // Waits for all that was sent to SDL to be drawn, and shows it.
    void Present();

    // The unit of the figures that count in frames: the median of whole frames of the present screen.
    double FrameMilliseconds(int samples);

private:
    // One, but for a brief run, which has no time to draw them all.
    int m_framesPerDrawing;
    std::shared_ptr<SDL_Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
    AudioDevice m_audio;
    Drive::Driver m_driver;
};

} // namespace Tavrelo::Bench

// widget_gallery           opens the page in a window, until Esc
// widget_gallery FOLDER    saves a shot of it for each shape of screen, and fails if a label does not fit
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/input/WindowInput.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "ui/gallery/WidgetGallery.h"

#include <thread>

namespace Tavrelo::Game {
namespace {

// The page is returned by reference and stays in the scene, so a caller that opens more than one
// has to destroy it, as SaveShot does.
Node& OpenGallery(const LanguageInfo& language) {
    const Path file = Files::AssetsFolder() / "../tests/WidgetGallery.xml";
    Node& page = Template::Parse(Files::Read(file).value(), file.filename()).Instantiate();
    page.Require<WidgetGallery>().ShowTexts(language);
    return page;
}

void SaveShot(const Path& folder, const LanguageInfo& language, int width, int height) {
    const auto window = Window::OpenOffscreen(width, height);
    // The screen takes the renderer's size before the page is built, so the page is laid out for
    // this shape and not for that of the shot before.
    Screen::SetSize(window->GetRenderer().Size());
    Node& page = OpenGallery(language);
    FrameLoop::Step();
    Screen::Draw(window->GetRenderer());

    // The labels are checked after a step and a draw, so they are judged as laid out for the shot.
    // The loop goes on after a bad label, and one run reports them all; the logged errors reach
    // the exit code through the hook in main.
    for (Text* label : page.GetAllInChildren<Text>()) {
        if (label->IsActiveAndEnabled() && (label->Overflows() || label->LacksGlyph())) {
            Log::Error("{} cannot show \"{}\"", label->GetNode().Path(), label->GetText());
        }
    }
    std::filesystem::create_directories(folder);
    if (!window->GetRenderer().ReadPixels().SavePng(
            folder / fmt::format("{}-{}x{}.png", language.Name, width, height))) {
        Log::Error("Cannot write to {}", folder.string());
    }
    // Screen::Draw is given no page, so one left behind would still be in the scene for the next
    // shot.
    page.Destroy();
}

void RunInWindow() {
    const auto window = Window::Open("Widget gallery", 540, 960);
    OpenGallery(LanguageInfo::English);
    for (bool open = true; open;) {
        PumpWindow(*window, [&open](const WindowEvent& event) {
            // With &= a close stays in force even if more events follow it in the same pump.
            open &= event.kind != WindowEvent::Kind::Closed && event.kind != WindowEvent::Kind::Back;
        });
        FrameLoop::Step();
        Screen::Draw(window->GetRenderer());
        window->GetRenderer().Present();
        if (FrameLoop::FrameCount() == 2) {
            fmt::print("ready\n");
        }
        // Output to a pipe is held back in a buffer, so without the flush a script waiting for
        // "ready" or "clicked" would see it late.
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
}

} // namespace
} // namespace Tavrelo::Game

int main(int argc, char** argv) {
    using namespace Tavrelo;
    using namespace Tavrelo::Game;
    bool failed = false;
    // Declared after the flag that it captures by reference, so it is gone before the flag is. A
    // message at Error or above makes the run return 1, in either mode.
    const Log::Hook errors(
        [&failed](Log::Level level, const std::string&) { failed |= level >= Log::Level::Error; });
    if (argc > 1) {
        SaveShot(argv[1], LanguageInfo::English, 540, 960);
        SaveShot(argv[1], LanguageInfo::Russian, 540, 1170);
        SaveShot(argv[1], LanguageInfo::Chinese_Hans, 768, 1024);
    } else {
        Log::Catching(RunInWindow);
    }
    // Done while the hook still listens and before the flag is read, so an error logged during the
    // reset also fails the run.
    ResetStatics();
    return failed ? 1 : 0;
}

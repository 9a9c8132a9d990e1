/*
 * Plays the part of a rewarded video network on a desktop, with a sheet in place of the film. Load
 * hands over a DesktopVideo or an error, and the video's Show reports onShown before it puts up
 * the sheet whose two buttons decide the rest. Start, Load and Show answer through PostAnswer
 * instead of calling the listener themselves.
 */
#include "device/VideoNetwork.h"

#include "device/Settings.h"
#include "device/SimulatedSheets.h"
#include "device/desktop/PhoneLanguage.h"

namespace Tavrelo::Device {

namespace {

class DesktopVideo : public RewardedVideo {
public:
    void Show(Listener listener) override {
        PostAnswer([listener] {
            listener.onShown();
            SimulatedSheets::Instance().Show(SheetFor(listener));
        });
    }

private:
    static SimulatedSheet SheetFor(const Listener& listener) {
        // The closure holds its own copy of the listener, because the sheet uses it after SheetFor
        // has returned. The reward follows completion, and onClosed comes last.
        const auto watch = [listener] {
            listener.onCompleted();
            listener.onReward();
            PostAnswer(listener.onClosed);
        };
        // Closes in the same way as a watched video, but onReward is not called.
        const auto skip = [listener] {
            listener.onSkipped();
            PostAnswer(listener.onClosed);
        };
        return {
            .title = "Advertisement",
            .lines = {InPhoneLanguage("A video is playing."),
                      InPhoneLanguage("Stay to its end for the reward.")},
            .outcomes = {{"Watch", watch, InPhoneLanguage("Watch")}, {"Skip", skip, InPhoneLanguage("Skip")}},
            .playSeconds = 4,
            .heading = InPhoneLanguage("Advertisement")};
    }
};

// Has a video whenever the phone is on a network, unless the answer "videos" is "none".
class DesktopVideoNetwork : public VideoNetwork {
public:
    void Start(const Configuration& /*configuration*/, StartHandler onStarted) override {
        PostAnswer([onStarted] { onStarted(true, "started"); });
    }

    void Load(const Slot& /*slot*/, LoadListener listener) override {
        const Settings& settings = Settings::Current();
        // Looked up at each Load, not at Start.
        if (settings.network == Network::None || settings.Answer("videos") == "none") {
            PostAnswer([listener] { listener.onError(1, "No video is available."); });
        } else {
            PostAnswer([listener] { listener.onLoaded(std::make_shared<DesktopVideo>()); });
        }
    }
};

} // namespace

std::unique_ptr<VideoNetwork> VideoNetwork::Create() {
    return std::make_unique<DesktopVideoNetwork>();
}

} // namespace Tavrelo::Device

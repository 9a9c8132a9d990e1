#pragma once

#include "engine/anim/ClipChannel.h"
#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrelo {

// Plays keyframe clips on its node and that node's children, one clip at a time: the animations of a page,
// or those of a character. It stands still while hidden.
class ClipPlayer : public Component {
public:
    // With the name of the event, and of the clip that reached its end; a loop does so every round.
    Event<const std::string&> onEvent;
    Event<const std::string&> onComplete;

    void SetClips(std::shared_ptr<const ClipSet> clips);
    // Puts a copy of the character under this node, in place of the last, and plays its clips from now on.
    void SetCharacter(const Template& character);
    // The clip that plays by itself, from its start each time the player is shown.
    void SetDefaultClip(std::string name) { m_defaultClip = std::move(name); }
    // Whether what a clip changed goes back when another clip leaves it alone.
    void SetRestores(bool restores) { m_restores = restores; }

    // Shows the first pose at once. Unless told, a clip loops if its file says so. A routine can await the
    // result, which lasts until the clip first ends or is replaced. A missing clip is a logged error.
    Wait Play(std::string_view name, std::optional<bool> loop = std::nullopt);
    // Plays it once. The callback is dropped if another clip starts first.
    void PlayThen(std::string_view name, std::function<void()> callback);
    // Follows what plays or is queued; a loop finishes its round first.
    void Queue(std::string name, std::optional<bool> loop = std::nullopt);
    // Stop leaves the pose as it is; Reset also takes back all that clips have changed.
    void Stop();
    void Reset();

    bool HasClip(std::string_view name) const { return m_clips && m_clips->clips.contains(name); }
    float Length(std::string_view name) const;
    bool IsPlaying() const { return m_playing; }
    // The clip last started; empty when there is none.
    std::string_view CurrentClip() const { return m_clip ? m_clip->name : std::string_view(); }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    void SetSkin(std::string_view name);
    // Tints every image and text under the node, on top of its own colour.
    void SetColor(Color color);
    Color GetColor() const { return m_color; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct QueuedClip {
        std::string name;
        std::optional<bool> loop;
    };

    struct BoundTrack {
        const ClipTrack* track;
        size_t channel;
    };

    void Start(std::string_view name, std::optional<bool> loop);
    std::vector<BoundTrack> Bind(const Clip& clip);
    size_t ChannelFor(const ClipTrack& track);
    void ShowPose();
    void RaiseDueEvents();
    void FinishRound();

    std::shared_ptr<const ClipSet> m_clips;
    Ref<Node> m_character;
    std::string m_defaultClip;
    std::vector<ClipChannel> m_channels;
    Color m_color;
    float m_timeScale = 1.0f;
    bool m_restores = true;

    const Clip* m_clip = nullptr;
    std::vector<BoundTrack> m_tracks;
    std::deque<QueuedClip> m_queue;
    std::function<void()> m_whenDone;
    float m_time = 0.0f;
    size_t m_nextEvent = 0;
    bool m_loop = false;
    bool m_playing = false;
    // Grows whenever a clip starts, stops or ends a round, which handlers may cause in the middle of a frame.
    int m_round = 0;
};

} // namespace Tavrelo

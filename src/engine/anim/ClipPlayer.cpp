/*
 * Runs one clip at a time by writing its tracks through channels, which remember what each
 * property was before. Each frame advances the time, shows the pose, raises due events and then
 * ends the round if the clip is over. Writes and handlers can call back into the player, so
 * m_round changes at every start, stop and end, and code that was interrupted compares it with its
 * own copy before going on. Clips and tracks are raw pointers into m_clips, which must therefore
 * outlive them.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Tavrelo {

namespace {

// Keeps the rounding of summed frame times from costing a clip an extra frame.
constexpr float CLIP_TOLERANCE_SECONDS = 1e-4f;

void ReadClipsField(ClipPlayer& player, const FieldText& field) {
    player.SetClips(ClipSet::Load(field.text));
}

} // namespace

LUMFERN_COMPONENT(ClipPlayer)
    .Field("clips", &ReadClipsField)
    .Field("character", &ClipPlayer::SetCharacter)
    .Field("play", &ClipPlayer::SetDefaultClip)
    .Field("restore", &ClipPlayer::SetRestores)
    .Field("speed", &ClipPlayer::SetTimeScale);

void ClipPlayer::SetClips(std::shared_ptr<const ClipSet> clips) {
    // Resetting comes first, since m_clip and m_tracks point into the set that is about to be
    // released.
    Reset();
    m_clips = std::move(clips);
}

void ClipPlayer::SetCharacter(const Template& character) {
    // Lets go of the old character's channels while its nodes still exist.
    SetClips(nullptr);
    if (m_character) {
        m_character->Destroy();
    }
    if (!character) {
        return;
    }
    m_character = character.Instantiate(&GetNode());
    m_character->SetAsFirstSibling();
    ClipPlayer& itsOwn = m_character->Require<ClipPlayer>();
    m_clips = itsOwn.m_clips;
    if (!HasClip(m_defaultClip)) {
        m_defaultClip = itsOwn.m_defaultClip;
    }
    // The copy's own player has handed over its clips and may already have started one. It is
    // undone and removed, so that two players don't drive the same nodes.
    itsOwn.Reset();
    itsOwn.RemoveFromNode();
    SetColor(m_color);
    // Before creation, OnCreate is still to come and will start the default clip itself.
    if (IsCreated()) {
        OnCreate();
    }
}

void ClipPlayer::OnCreate() {
    if (!m_defaultClip.empty()) {
        Play(m_defaultClip);
    }
}

void ClipPlayer::OnEnable() {
    // A time of 0 means the clip has only just started, as on first showing, and needs no restart.
    // A clip other than the default goes on from where it stood.
    if (m_clip && m_clip->name == m_defaultClip && m_time > 0.0f) {
        Play(m_defaultClip);
    }
}

Wait ClipPlayer::Play(std::string_view name, std::optional<bool> loop) {
    m_queue.clear();
    Start(name, loop);
    // The round is read after Start has raised it. A missing clip leaves m_playing false, so the
    // wait is over at once.
    return Until([self = Ref<ClipPlayer>(this), round = m_round] {
        return !self || !self->m_playing || self->m_round != round;
    });
}

void ClipPlayer::PlayThen(std::string_view name, std::function<void()> callback) {
    Play(name, false);
    if (m_playing) {
        // Set after Play, because Start clears m_whenDone.
        m_whenDone = std::move(callback);
    } else {
        // The clip is missing, and the game must not wait for it.
        FrameLoop::Post(Guard(this, std::move(callback)));
    }
}

void ClipPlayer::Queue(std::string name, std::optional<bool> loop) {
    if (m_playing) {
        m_queue.push_back({std::move(name), loop});
    } else {
        Start(name, loop);
    }
}

void ClipPlayer::Stop() {
    ++m_round;
    m_playing = false;
    m_whenDone = nullptr;
    m_queue.clear();
}

void ClipPlayer::Reset() {
    Stop();
    m_clip = nullptr;
    m_tracks.clear();
    // The channels are moved out before the loop: restoring can switch nodes on or off, and code
    // that reacts to this may use the player again.
    for (const ClipChannel& channel : std::exchange(m_channels, {})) {
        channel.Restore();
    }
}

float ClipPlayer::Length(std::string_view name) const {
    return HasClip(name) ? m_clips->clips.find(name)->second.length : 0.0f;
}

void ClipPlayer::SetSkin(std::string_view name) {
    if (!m_clips || !m_clips->skins.contains(name)) {
        Log::Error("\"{}\" has no skin \"{}\"", GetNode().Path(), name);
        return;
    }
    for (const BoundTrack& bound : Bind(m_clips->skins.find(name)->second)) {
        m_channels[bound.channel].Write(bound.track->keys.front().value);
        // Makes the skin the new rest value, so that a later restore returns to the skin and not
        // to the look before it.
        m_channels[bound.channel].Settle();
    }
}

void ClipPlayer::SetColor(Color color) {
    m_color = color;
    for (Graphic* graphic : (m_character ? *m_character : GetNode()).GetAllInChildren<Graphic>()) {
        graphic->SetTint(color);
    }
}

void ClipPlayer::Start(std::string_view name, std::optional<bool> loop) {
    if (!HasClip(name)) {
        Log::Error("\"{}\" has no clip \"{}\"", GetNode().Path(), name);
        Stop();
        return;
    }
    m_clip = &m_clips->clips.find(name)->second;
    m_loop = loop.value_or(m_clip->loop);
    m_time = 0.0f;
    m_nextEvent = 0;
    m_playing = true;
    m_whenDone = nullptr;
    const int round = ++m_round;

    // Going back comes first, so that channels new to this clip find their nodes at rest.
    for (const BoundTrack& last : std::exchange(m_tracks, {})) {
        // If a restore sets off another start, that one has taken over. The rest of this loop and
        // the binding below are then skipped, as the channel indices may no longer hold.
        if (m_restores && m_round == round) {
            m_channels[last.channel].Restore();
        }
    }
    if (m_round == round) {
        m_tracks = Bind(*m_clip);
        ShowPose();
    }
}

std::vector<ClipPlayer::BoundTrack> ClipPlayer::Bind(const Clip& clip) {
    std::vector<BoundTrack> bound;
    for (const ClipTrack& track : clip.tracks) {
        // Caught per track, so a missing child or component costs the clip that one track and the
        // others still play.
        try {
            bound.push_back({&track, ChannelFor(track)});
        } catch (const std::exception& mistake) {
            Log::Error("{}: in \"{}\": {}", m_clips->origin, clip.name, mistake.what());
        }
    }
    return bound;
}

size_t ClipPlayer::ChannelFor(const ClipTrack& track) {
    Node& node = (m_character ? *m_character : GetNode()).Child(track.path);
    // An existing channel is reused because a new one would record a value in mid-animation as
    // rest. Callers get an index, since growing the vector can move its elements.
    for (size_t index = 0; index < m_channels.size(); ++index) {
        if (m_channels[index].Drives(node, track.property)) {
            return index;
        }
    }
    m_channels.emplace_back(node, track.property);
    return m_channels.size() - 1;
}

void ClipPlayer::OnUpdate() {
    if (!m_playing) {
        return;
    }
    const int round = m_round;
    m_time += FrameLoop::DeltaSeconds() * m_timeScale;
    ShowPose();
    // Events come before the end of the round, so one placed at the clip's very end is raised
    // before anything follows.
    if (m_round == round) {
        RaiseDueEvents();
    }
    if (m_round == round && !IsDestroyed() && m_time + CLIP_TOLERANCE_SECONDS >= m_clip->length) {
        FinishRound();
    }
}

void ClipPlayer::ShowPose() {
    const float time = std::min(m_time + CLIP_TOLERANCE_SECONDS, m_clip->length);
    const int round = m_round;
    for (size_t index = 0; index < m_tracks.size() && m_round == round; ++index) {
        // Copied, because Write can lead to a start that replaces m_tracks.
        const BoundTrack bound = m_tracks[index];
        // At time 0 the tolerance is left out, so the first pose is exactly that of time 0.
        m_channels[bound.channel].Write(bound.track->ValueAt(m_time > 0.0f ? time : 0.0f));
    }
}

void ClipPlayer::RaiseDueEvents() {
    // A handler may replace the clips; this copy keeps the event's name alive until the last
    // component has had it.
    const std::shared_ptr<const ClipSet> keptDuringHandlers = m_clips;
    const int round = m_round;
    // The loop stops at the first event not yet due, which relies on events being sorted by time.
    // A long frame raises all that it passed, in order.
    while (m_round == round && !IsDestroyed() && m_nextEvent < m_clip->events.size() &&
           m_clip->events[m_nextEvent].time <= m_time + CLIP_TOLERANCE_SECONDS) {
        const std::string& name = m_clip->events[m_nextEvent++].name;
        onEvent.Raise(name);
        for (size_t index = 0; !IsDestroyed() && index < GetNode().Components().size(); ++index) {
            Registry::Invoke(*GetNode().Components()[index], name);
        }
    }
}

// What follows starts before the handlers hear of the end, so that they can overrule it.
void ClipPlayer::FinishRound() {
    const std::shared_ptr<const ClipSet> keptDuringHandlers = m_clips;
    const Clip& finished = *m_clip;
    // Taken out before a following Start can clear it. It runs last, even if an onComplete handler
    // starts another clip.
    const std::function<void()> whenDone = std::exchange(m_whenDone, nullptr);
    ++m_round;
    // A queued clip goes before looping, and looping before the clip's own successor.
    if (!m_queue.empty()) {
        const QueuedClip next = std::move(m_queue.front());
        m_queue.pop_front();
        Start(next.name, next.loop);
    } else if (m_loop) {
        // The overshoot carries into the next round: 1.03 in a clip of length 1 goes on from 0.03.
        // An end reached through the tolerance, at 0.99995, would give a negative time and is
        // clamped to 0.
        m_time = finished.length > 0.0f ? std::clamp(m_time - finished.length, 0.0f, finished.length) : 0.0f;
        m_nextEvent = 0;
    } else if (!finished.next.empty()) {
        Start(finished.next, std::nullopt);
    } else {
        m_playing = false;
    }
    onComplete.Raise(finished.name);
    if (whenDone && !IsDestroyed()) {
        whenDone();
    }
}

} // namespace Tavrelo

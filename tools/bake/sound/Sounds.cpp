/*
 * Parses each score at once but leaves the playing to a job, so a score with a mistake enters
 * neither the catalogue nor the job list.
 */
#include "bake/sound/Sounds.h"

#include "bake/Workshop.h"
#include "bake/sound/Recording.h"
#include "bake/sound/Score.h"

namespace Tavrelo::Bake {

namespace {
// Change this with the instruments or the mixing, so that cached sounds are not used.
constexpr const char* SOUND_VERSION = "sound 1\n";
} // namespace

void BakeSounds(Workshop& workshop) {
    for (const Path& file : FilesBelow(workshop.sources / "audio", ".score")) {
        workshop.problems.Attempt([&] {
            const std::string text = ReadFile(workshop.sources / "audio" / file);
            const Score score = Score::Parse(workshop.NameOf("audio" / file), text);
            const std::string name = file.stem();
            workshop.catalogue.bundles["audio"].sounds.insert(name);
            // The hash covers the version and the text, so a change to either gives a new one. The
            // job holds its own copy of the score, since the local one ends with this call.
            workshop.jobs.push_back({Catalogue::FolderOf("audio") / (name + ".wav"),
                                     HashOf(SOUND_VERSION + text),
                                     [score] { return Recording::Of(score).ToWav(); }});
        });
    }
}

} // namespace Tavrelo::Bake

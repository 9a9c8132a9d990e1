/*
 * Turns the text of a score into notes with times in seconds and pitches in hertz. Parse hands the
 * lines to a ScoreReader, which keeps the beat, the current voice and the phrase read so far.
 * Notes gather in the phrase until the next voice line or the end of the text, when EndVoice
 * repeats them into the score. Settings act from their line on, so a tempo must stand before the
 * loop and the voices that count in its beats.
 */
#include "bake/sound/Score.h"

#include "bake/Problems.h"
#include "bake/Support.h"
#include "bake/sound/Instrument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tavrelo::Bake {

namespace {

// The frequency of a name such as "C4", "F#5" or "Bb2".
double PitchOf(const std::string& name) {
    // The place of a letter is its distance from C in semitones, with blanks for the black keys. A
    // is at 9, so A4 gives 440 Hz; Bb2 has step 11 and accidental -1, which gives 440 * 2^(-2 +
    // 1/12), about 116.5 Hz.
    constexpr std::string_view SCALE = "C D EF G A B";
    const size_t step = name.size() < 2 ? SCALE.npos : SCALE.find(name.front());
    if (step == SCALE.npos)
        throw std::invalid_argument(name + " is not a note");
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const double octave = Number(name.substr(accidental ? 2 : 1));
    return 440 * std::exp2(octave - 4 + (static_cast<int>(step) + accidental - 9) / 12.0);
}

class ScoreReader {
public:
    void ReadLine(const std::vector<std::string>& words) {
        if (words[0] == "voice")
            return BeginVoice(words);
        // Two words may also be two notes: ReadSetting returns false for a name it does not know,
        // and the line goes on to ReadStep.
        if (words.size() == 2 && ReadSetting(words[0], words[1]))
            return;
        if (!m_voice.instrument)
            throw std::invalid_argument("notes need a voice before them");
        for (const std::string& word : words)
            ReadStep(word);
    }

    Score Finish() {
        EndVoice();
        if (m_score.notes.empty())
            throw std::invalid_argument("the score has no notes");
        return m_score;
    }

private:
    bool ReadSetting(const std::string& name, const std::string& value) {
        if (name == "tempo")
            m_beat = 60 / Number(value);
        else if (name == "loop")
            m_score.loopLength = Number(value) * m_beat;
        else if (name == "room")
            m_score.room = Number(value);
        else if (name == "loudness")
            m_score.loudness = Number(value);
        else
            return false;
        return true;
    }

    void BeginVoice(const std::vector<std::string>& words) {
        // The previous voice has to be written out first, because EndVoice still needs its
        // m_times, m_voiceStart and m_voice.start.
        EndVoice();
        // An even count also rules out a lone "voice", so words[1] exists below.
        if (words.size() % 2 != 0)
            throw std::invalid_argument("expected voice <instrument> [<setting> <value>]...");
        m_voice = {&Instrument::Named(words[1])};
        m_step = m_beat;
        m_times = 1;
        for (size_t index = 2; index < words.size(); index += 2)
            ReadVoiceSetting(words[index], Number(words[index + 1]));
        m_voiceStart = m_voice.start;
    }

    void ReadVoiceSetting(const std::string& name, double value) {
        if (name == "gain")
            m_voice.gain = value;
        else if (name == "pan")
            m_voice.pan = value;
        else if (name == "step")
            m_step = value * m_beat;
        else if (name == "start")
            m_voice.start = value * m_beat;
        else if (name == "times")
            m_times = static_cast<int>(value);
        else
            throw std::invalid_argument("a voice has no setting " + name);
    }

    void ReadStep(const std::string& word) {
        if (word == "|")
            return;
        // A hold lengthens the notes of the last chord. After a rest m_chordStart is the end of
        // the phrase, so a hold there only passes time. With steps of 0.5 s, "C4 - . E4" gives C4
        // at 0 s for 1 s, and E4 at 1.5 s.
        if (word == "-") {
            for (size_t index = m_chordStart; index < m_phrase.size(); ++index)
                m_phrase[index].length += m_step;
        } else {
            m_chordStart = m_phrase.size();
            if (word != ".")
                AddChord(word);
        }
        m_voice.start += m_step;
    }

    void AddChord(const std::string& chord) {
        for (const std::string& member : Split(chord, "+")) {
            const size_t glide = member.find('>');
            // The copy of m_voice brings the instrument, gain, pan and start time, so the notes of
            // a chord start together.
            Note& note = m_phrase.emplace_back(m_voice);
            note.length = m_step;
            note.pitch = PitchOf(member.substr(0, glide));
            note.endPitch = glide == member.npos ? note.pitch : PitchOf(member.substr(glide + 1));
        }
    }

    void EndVoice() {
        // Rests and holds count too: four steps of 0.5 s give a span of 2 s, and a second pass
        // starts 2 s after the first.
        const double span = m_voice.start - m_voiceStart;
        for (int pass = 0; pass < m_times; ++pass) {
            for (Note note : m_phrase) {
                note.start += pass * span;
                // Catches a bar with a step too many, which would otherwise shift everything after it.
                if (m_score.loopLength > 0 && note.start + note.length > m_score.loopLength + 1e-6)
                    throw std::invalid_argument("the voice that ends here is longer than the loop");
                m_score.notes.push_back(note);
            }
        }
        m_phrase.clear();
        m_chordStart = 0;
    }

    Score m_score;
    double m_beat = 0.5;
    // The voice being read; its start is the time of the next step.
    Note m_voice;
    double m_voiceStart = 0;
    double m_step = 0;
    int m_times = 1;
    std::vector<Note> m_phrase;
    size_t m_chordStart = 0;
};

} // namespace

Score Score::Parse(const std::string& name, const std::string& text) {
    ScoreReader reader;
    int lineNumber = 0;
    try {
        for (const std::string& line : Lines(text)) {
            ++lineNumber;
            const std::vector<std::string> words = Split(line);
            if (!words.empty() && !words[0].starts_with('#'))
                reader.ReadLine(words);
        }
        return reader.Finish();
    } catch (const std::invalid_argument& error) {
        // An error from Finish carries the number of the last line.
        throw SourceError(fmt::format("{}:{}", name, lineNumber), error.what());
    }
}

} // namespace Tavrelo::Bake

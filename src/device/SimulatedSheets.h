#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrelo::Device {

// What a stand-in shows where a phone would show a screen of the system or of an outside service.
struct SimulatedSheet {
    // The label names the outcome to scenarios and to the configured answers; the caption, in the phone's
    // language, is what its button reads, or the label when empty.
    struct Outcome {
        std::string label;
        std::function<void()> action;
        std::string caption;
    };

    // Names the sheet to the configured answers. The heading, in the phone's language, is what the sheet
    // reads at its top, or the title when empty.
    std::string title;
    std::vector<std::string> lines;
    // The last one is what backing out of the sheet means.
    std::vector<Outcome> outcomes;
    // Above zero, the sheet plays for so long and then takes its first outcome, which needs no button.
    float playSeconds = 0;
    std::string heading;
};

// The sheets that wait for a choice. They show one at a time, oldest first, above everything else.
class SimulatedSheets {
public:
    static SimulatedSheets& Instance();

    void Show(SimulatedSheet sheet);

    // Null when nothing waits. The revision changes whenever this does, so a view knows when to redraw.
    const SimulatedSheet* Current() const;
    int Revision() const { return m_revision; }

    // Each closes the current sheet and posts the outcome's action as an answer; false if there is none such.
    bool Choose(std::string_view label);
    bool ChooseAt(std::size_t index);
    bool Dismiss();

    // How far the current sheet has played, from 0 to 1. Every frame moves it on.
    float Progress() const;
    void Play(float seconds);

private:
    std::deque<SimulatedSheet> m_sheets;
    int m_revision = 0;
    float m_playedSeconds = 0;
};

} // namespace Tavrelo::Device

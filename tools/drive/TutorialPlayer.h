#pragma once

#include "drive/Driver.h"
#include "tasks/rules/TutorialPageMode.h"

#include <limits>
#include <string>

namespace Tavrelo::Drive {

// Follows a tutorial as a player would, by what the overlay shows.
class TutorialPlayer {
public:
    static constexpr int TO_THE_END = std::numeric_limits<int>::max();

    TutorialPlayer(Driver& driver, Game::TutorialPageMode mode) : m_driver(driver), m_mode(mode) {}

    // With a prefix, every step that stays long enough to be read is saved as a picture.
    void PlayUntil(int lastStep, const std::string& shotPrefix);

    // Allows what the phone asks, and declines its other sheets.
    static void AnswerThePhone(Driver& driver);
    // Closes what is in front by its close button, or else by a tap beside its content.
    static void DismissPopup(Driver& driver);

private:
    int Step() const;
    bool IsFinished() const;
    Node* Overlay() const;
    void PlayStep(const std::string& shotPrefix);
    void Act();
    void RequireLitTargetAt(Vec2 spot) const;

    Driver& m_driver;
    Game::TutorialPageMode m_mode;
};

} // namespace Tavrelo::Drive

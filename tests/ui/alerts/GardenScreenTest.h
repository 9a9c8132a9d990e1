#pragma once

#include "device/SimulatedSheets.h"
#include "engine/ui/Text.h"
#include "state/rules/Player.h"
#include "support/ScreenTest.h"

namespace Tavrelo::Game {

// The game on screen, at home, with the tutorials behind the player. With LUMFERN_SHOTS naming a folder, Look
// leaves its screenshots there.
class GardenScreenTest : public ScreenTest {
protected:
    void EnterGarden() {
        Play(R"(tap sureButton
                until-home
                grant tutorials
                until-home
                wait 500ms)");
        while (Device::SimulatedSheets::Instance().Dismiss()) {
            Play("wait 100ms");
        }
    }

    // Every label of the page must fit its room and have all its letters.
    void Look(const std::string& page, const std::string& shotName) {
        Play("wait 400ms");
        for (Text* label : Phone().Require(page).GetAllInChildren<Text>()) {
            if (label->IsActiveAndEnabled() && !label->GetText().empty()) {
                EXPECT_FALSE(label->Overflows() || label->LacksGlyph())
                    << shotName << ": " << label->GetText();
                EXPECT_GE(label->FittedSize(), SMALLEST_LEGIBLE_SIZE) << shotName << ": " << label->GetText();
            }
        }
        if (const char* folder = std::getenv("LUMFERN_SHOTS")) {
            Phone().Shot(Path(folder) / (shotName + ".png"));
        }
    }

private:
    static constexpr float SMALLEST_LEGIBLE_SIZE = 30;
};

} // namespace Tavrelo::Game

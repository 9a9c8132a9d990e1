#pragma once

#include "tasks/rules/TutorialGuideType.h"

#include <map>
#include <string>
#include <vector>

namespace Tavrelo::Game {

// The pictures of each guide. They are numbered from 1.
class TutorialGuideDatabase {
public:
    TutorialGuideDatabase();
    static const TutorialGuideDatabase& Instance();

    // The name of the bundle, then the pictures' names.
    const std::vector<std::string>& GetAnimationFrames(TutorialGuideType type) const;
    int PictureCount(TutorialGuideType type) const;
    // True from the last picture on.
    bool CheckOutOfRange(TutorialGuideType type, int number) const { return number >= PictureCount(type); }
    void ConstraintInRange(TutorialGuideType type, int& number) const;

private:
    std::map<TutorialGuideType, std::vector<std::string>> m_frames;
};

} // namespace Tavrelo::Game

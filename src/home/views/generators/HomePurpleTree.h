#pragma once

#include "home/views/generators/HomeGenerator.h"

namespace Tavrelo::Game {

// The purple-gem tree: on offer, owned, or, where it is given away, charged with videos.
class HomePurpleTree : public HomeGenerator {
public:
    HomePurpleTree()
        : HomeGenerator(SkinsType::AmethystTree, CurrencyType::Purplegem, "collect_purplegem_button") {}

    void UpdateContents() override { UpdateCollectPurplegemButton(); }

protected:
    void OnEnable() override;

private:
    void UpdateCollectPurplegemButton();
    void UpdateNewPurpleTreeButton();
    void OnNewPurpleTreeTextUpdate();
    // Shows the tree that is worn, playing that clip.
    void SetPurplegemState(std::string_view clip);
    Routine PlayTreeClip(std::string clip);
    void ShowPurplegemGeneratroTips();
    void OnAmethystTreeButtonClicked();
};

} // namespace Tavrelo::Game

#pragma once

#include "store/views/skins/SkinsContentView.h"

namespace Tavrelo::Game {

// The shop's tab of dinosaurs. It also tells for how long the dinosaur collects from all plants at once.
class ZavirovaVkinsContentView : public SkinsContentView {
public:
    ZavirovaVkinsContentView() : SkinsContentView(SkinsType::Zeveradu, CurrencyType::Energy) {}

protected:
    void OnEnable() override;
    void UpdateComponent() override;

private:
    void ShowCollectTime();
};

} // namespace Tavrelo::Game

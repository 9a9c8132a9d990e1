#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"

namespace Tavrelo::Game {

struct PlantConfig;

// One kind's own page: its story, what it makes, the merges that give it, and its super form.
class PlantDetailView : public BaseBehaviour {
public:
    // Starts at the top.
    void UpdateContents(const PlantConfig& kind);

protected:
    // The share page may have changed whether the plant can be shared.
    void OnEnable() override;

private:
    Node& Part(std::string_view path) const { return Child("contents/Viewport/Content").Child(path); }

    void ScrollCollectionViewToTop();
    void ShowHeader(const PlantConfig& kind);
    void ShowMerges(const PlantConfig& kind);
    void ShowSuperPlant(const PlantConfig& superKind);
    void UpdateShareInfo(const PlantConfig& kind);

    const PlantConfig* m_kind = nullptr;
};

} // namespace Tavrelo::Game

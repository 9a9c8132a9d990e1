/*
 * Declares the view of one seed package, which keeps its own copy of the product for use at tap
 * time.
 */
#pragma once

#include "framework/BaseBehaviour.h"
#include "framework/Namespaces.h"
#include "nursery/rules/PackstroeProduceModel.h"

namespace Tavrelo::Game {

struct WorldConfig;

// A world's small or big seed package.
class KnapsyStorePackageCellView : public BaseBehaviour {
public:
    // The product level that marks the small package; the store's tips compare against it too.
    static constexpr int SMALL_PACKAGE_LEVEL = 4;

    static std::string PackageName(int level);
    void UpdateComponents(const PackstroeProduceModel& product, const WorldConfig& world);

protected:
    void OnCreate() override;

private:
    void OnBuybuttonClicked();
    void OnShowTips();

    PackstroeProduceModel m_product;
    std::string m_worldId;
    bool m_isFirstOpen = true;
};

} // namespace Tavrelo::Game

#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"

#include <deque>
#include <vector>

namespace Tavrelo::Game {

struct PlantConfig;

// The celebration of a super plant won.
class CollectSuperPlantPopupPage : public BasePage {
public:
    // While the page is open, this only lengthens its queue.
    static void OpenPopup(const std::vector<const PlantConfig*>& superPlants);

    // The variation configs that wait to be shown.
    static std::deque<const PlantConfig*>& ViewModels();

    UIType GetUIType() const override { return UIType::CollectSuperPlantPopupViewCanvas; }
    Navigations GetNavigations() override;

protected:
    void OnEnable() override;

private:
    void ShowNext();
    void Dismiss();
    void OnDismissed();

    std::string currentPlantConfigID;
    bool isClickShareButton = false;
    bool m_isDismissing = false;
};

// Hears the end of the popup's last clip.
class CollectSuperPlantPopupReceiver : public BaseBehaviour {
public:
    void OnDismissAnimationFinished();
};

} // namespace Tavrelo::Game

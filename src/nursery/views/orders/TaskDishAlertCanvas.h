#pragma once

#include "framework/BasePage.h"
#include "framework/Namespaces.h"
#include "nursery/rules/TaskPlantsAlertController.h"

namespace Tavrelo::Game {

// Plants what an order asks for without leaving the order. Its parameter is "OrderModel" or, for a friend's
// order, "SocialOrderModel"; both are shared pointers.
class TaskDishAlertCanvas : public BasePage {
public:
    UIType GetUIType() const override { return UIType::TaskAlertCanvas; }
    Navigations GetNavigations() override;
    void SetUIParams(const Params& params) override;
    void OnSubmitClicked();

    // Both order alerts lie on the first world's soil.
    static void DrawFirstWorldSoil(Node& background);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A card keeps its own sub-order's numbers, because withered kinds get no card.
    struct Wanted {
        NurseryCard card;
        int held = 0;
        int needed = 0;
    };

    void Want(const std::string& plantConfigId, int held, int needed, bool isSocialOrder);
    void UpdateComponents();
    void UpdateButtonPrice();

    std::vector<Wanted> m_wanted;
};

} // namespace Tavrelo::Game

#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Params.h"
#include "framework/Namespaces.h"
#include "state/rules/CurrencyPriceModel.h"
#include "ui/lists/CollectionViewCell.h"

namespace Tavrelo::Game {

class TaskCurrencyPriceView;
struct TaskOrderModel;

// What the rows of an open and of a waiting order share: the place's number, the rewards and the plants.
class TaskOrderRowView : public CollectionViewCell {
public:
    const std::shared_ptr<TaskOrderModel>& Order() const { return m_order; }
    // A tap on the rewards explains the lab's bonus.
    bool HasBonusTip() const;

protected:
    void OnCreate() override;

    void ShowOrder(std::shared_ptr<TaskOrderModel> order);

private:
    bool IsDetailKnown() const;
    void SetupRewards();
    void AddCurrency(CurrencyType currency);
    TaskCurrencyPriceView& AddAmount(const Sprite& icon, std::string_view amount);
    void SetupPlantItems();

    void OnRewardButtonClicked();
    void OnInfoButtonClicked(const std::string& plantConfigId);

    std::shared_ptr<TaskOrderModel> m_order;
};

} // namespace Tavrelo::Game

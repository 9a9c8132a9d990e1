#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/FieldsFwd.h"
#include "lab/rules/LabIngrediantModel.h"
#include "state/rules/CurrencyPriceModel.h"
#include "tasks/rules/TaskOrderType.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

// One kind of plant that an order asks for.
struct TaskPlantSubOrder {
    TaskOrderType OrderType = TaskOrderType::None;
    int OrderRubyPrice = 0;
    std::string PlantConfigId;
    int PlantQuantity = 0;
    // The fully grown plants of the kind that the player held at the last recount.
    int ProgressQuantity = 0;

    bool IsShort() const { return ProgressQuantity < PlantQuantity; }
    int GetSubOrderGrowToTopSeconds() const;

    static const FieldTable<TaskPlantSubOrder>& Fields();
};

// One order place: locked, holding an open order, or waiting for its next order to open.
struct TaskOrderModel {
    TaskOrderType OrderType = TaskOrderType::Empty;
    std::string m_avatar;
    // The place, from 1; 0 while it is locked.
    int TaskOrderLevel = 0;
    // The player has had this waiting order's contents revealed.
    bool IsKnownDetailWaitingOrder = false;
    std::vector<TaskPlantSubOrder> SubOrders;

    // The reward.
    CurrencyPriceModel Price;
    std::vector<std::shared_ptr<LabIngrediantModel>> IngrediantModels;

    // The plant kinds that a locked place still lacks.
    int RemainNeedProcessPlantToUnlockThisOrderPlace = 0;

    // The wait.
    double ActiveSeconds = 0;
    DateTime CheckPointTime;
    double WaitingNeedSeconds = 0;

    // The order offers a video in place of rubies. At most one does at a time.
    bool isShowRewardedVideo = false;

    // Only carried through saves.
    std::string WorldId;
    int WillUnlockAtUserLevel = 0;
    int OrderEnergyPrice = 0;
    int OrderRubyPrice = 0;
    int OrderPurplegemPrice = 0;
    DateTime WaitingStartTime;
    DateTime WaitingCheckEndTime;

    TaskOrderModel() = default;
    explicit TaskOrderModel(TaskOrderType type, int place = 0, std::vector<TaskPlantSubOrder> subOrders = {})
        : OrderType(type), TaskOrderLevel(place), SubOrders(std::move(subOrders)) {}

    // The customer's picture, chosen on the first call and kept.
    const std::string& avatar();

    bool IsOpen() const;
    bool IsWaiting() const;
    bool IsSubmitable() const;
    double WaitingRemainSeconds() const;
    int NeededRubyPriceForBoostSubmit() const;
    int GetOrderHighestNurtureSeconds() const;

    static const FieldTable<TaskOrderModel>& Fields();
};

} // namespace Tavrelo::Game

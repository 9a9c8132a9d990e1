#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/FieldsFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrelo::Game {

struct RandomPackConfig;

// One open offer.
struct RandomPackItemModel {
    std::string packId;
    DateTime createTime;
    // Its number among the draws of its day, from 1.
    int times = 0;

    static const FieldTable<RandomPackItemModel>& Fields();

    DateTime ExpireTime() const;
    // Its three hours, by the clock it was drawn with: a clock set back before the draw stands the time still
    // rather than adding the hours it went back.
    double SecondsLeft(DateTime now) const;
    bool HasExpired(DateTime now) const { return SecondsLeft(now) <= 0; }
    const RandomPackConfig* GetConfig() const;
};

// The player's random offers, and the day's activity that earns them.
struct RandomPackModel {
    float Vitality = 0;
    int DrawCount = 0;
    DateTime LastDrawTime;
    // The last daily reset; unset until the feature has started.
    DateTime CheckTime;
    std::vector<std::shared_ptr<RandomPackItemModel>> ChestList;
    // The last ten packs bought, oldest first.
    std::vector<std::string> PurchasedList;

    static const FieldTable<RandomPackModel>& Fields();

    bool IsValid() const;
    bool NeedReset() const;
    bool CanDrawChest() const;

    bool ContainChest(const std::string& packId) const { return FindChest(packId) != nullptr; }
    std::shared_ptr<RandomPackItemModel> FindChest(const std::string& packId) const;
};

} // namespace Tavrelo::Game

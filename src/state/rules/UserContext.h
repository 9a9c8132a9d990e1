#pragma once

#include "app/rules/AccountRules.h"
#include "app/rules/LanguageRules.h"
#include "app/rules/ReminderRules.h"
#include "collection/rules/VariationRules.h"
#include "collection/rules/WarehouseRules.h"
#include "energy/rules/StepSyncRules.h"
#include "energy/rules/StepsContainerRules.h"
#include "events/rules/FestivalRules.h"
#include "events/rules/FundRules.h"
#include "events/rules/LoopPassRules.h"
#include "events/rules/LotteryRules.h"
#include "events/rules/PassRules.h"
#include "lab/rules/LabBoxRules.h"
#include "lab/rules/LabPowerupRules.h"
#include "lab/rules/LabResearchRules.h"
#include "nursery/rules/SeedStoreRules.h"
#include "social/rules/FriendRules.h"
#include "social/rules/ResidentRules.h"
#include "social/rules/SocialMessageRules.h"
#include "social/rules/SocialOrderRules.h"
#include "state/rules/BoostRules.h"
#include "state/rules/CompensationRules.h"
#include "state/rules/CurrencyRules.h"
#include "state/rules/DisplayAssets.h"
#include "state/rules/FeatureGates.h"
#include "state/rules/LevelRules.h"
#include "state/rules/PlantTimingRules.h"
#include "state/rules/PossessionRules.h"
#include "state/rules/ProductionRules.h"
#include "state/storage/SaveRules.h"
#include "store/rules/AdRevenueRules.h"
#include "store/rules/AdRules.h"
#include "store/rules/GiftPackRules.h"
#include "store/rules/PurchaseRules.h"
#include "store/rules/PurpleTreeRules.h"
#include "store/rules/RandomPackRules.h"
#include "store/rules/RewardPackRules.h"
#include "store/rules/SkinsGeneratorRules.h"
#include "store/rules/SkinsSaleRules.h"
#include "tasks/rules/TaskRules.h"
#include "worlds/rules/SeedBagRules.h"
#include "worlds/rules/VillagerRules.h"
#include "worlds/rules/WorldRules.h"

#include <memory>
#include <string>

namespace Tavrelo::Game {

class PlantEnergyController;
class PlantGrowthController;
class PlantSynthesisController;
struct UserModel;

// The logged-in player: the record, the controllers, and every rule that changes them. Each login makes a
// new one. A feature declares its share of the rules, and holds its controllers, in a base class.
// clang-format off
class UserContext final
    : public AccountRules
    , public AdRevenueRules
    , public AdRules
    , public BoostRules
    , public CompensationRules
    , public CurrencyRules
    , public DisplayAssets
    , public FeatureGates
    , public FestivalRules
    , public FriendRules
    , public FundRules
    , public GiftPackRules
    , public LabBoxRules
    , public LabPowerupRules
    , public LabResearchRules
    , public LanguageRules
    , public LevelRules
    , public LoopPassRules
    , public LotteryRules
    , public PassRules
    , public PlantTimingRules
    , public PossessionRules
    , public ProductionRules
    , public PurchaseRules
    , public PurpleTreeRules
    , public RandomPackRules
    , public ReminderRules
    , public ResidentRules
    , public RewardPackRules
    , public SaveRules
    , public SeedBagRules
    , public SeedStoreRules
    , public SkinsGeneratorRules
    , public SkinsSaleRules
    , public SocialMessageRules
    , public SocialOrderRules
    , public StepSyncRules
    , public StepsContainerRules
    , public TaskRules
    , public VariationRules
    , public VillagerRules
    , public WarehouseRules
    , public WorldRules
{
    // clang-format on
public:
    explicit UserContext(std::string userId);
    ~UserContext() override;

    // Migrates the record, creates the controllers and seeds what the record lacks. This must already be the
    // current context. It starts no timer.
    void Init(std::shared_ptr<UserModel> record);
    // Restarts every timer of the game, each time that the home page starts.
    void CheckTimers();
    // Ends every subscription, timer listener and routine of the context and its controllers. The object may
    // still be on the stack afterwards, so it is freed later.
    void Clean();

    const std::string& UserId() const { return m_UserId; }
    bool HasUserModel() const { return m_UserModel != nullptr; }
    UserModel& GetUserModel() const { return *m_UserModel; }
    const std::shared_ptr<UserModel>& SharedUserModel() const { return m_UserModel; }
    void SetUserModel(std::shared_ptr<UserModel> record);

    PlantGrowthController& GetPlantGrowthController() const { return *m_PlantGrowthController; }
    PlantSynthesisController& GetPlantSynthesisController() const { return *m_PlantSynthesisController; }
    PlantEnergyController& GetPlantEnergyController() const { return *m_PlantEnergyController; }

private:
    UserContext& User() const override { return const_cast<UserContext&>(*this); }
    UserModel& Model() const override { return *m_UserModel; }

    void CreateControllers();
    void SeedRecord();
    void RemoveListeners();
    void DisposeControllers();
    void RestartPlantTimers();
    void MarkResearchingLab();
    void RestartOrderTimers();
    void RestartCountdowns();
    void RestartSkinsGenerator();

    std::string m_UserId;
    std::shared_ptr<UserModel> m_UserModel;
    std::unique_ptr<PlantGrowthController> m_PlantGrowthController;
    std::unique_ptr<PlantSynthesisController> m_PlantSynthesisController;
    std::unique_ptr<PlantEnergyController> m_PlantEnergyController;
};

} // namespace Tavrelo::Game

#pragma once

#include "framework/Namespaces.h"

#include <filesystem>
#include <string>

namespace Tavrelo::Game {

class UserContext;
struct UserModel;
struct WarehouseModel;
struct WorldModel;

// Brings a stored player up to the shape and rules of the running version.
class DataMigrateController {
public:
    // At start-up: copies the plant database out of the package, unless a copy is there.
    static void MigrateForPlantsInfoDB();
    static void ExtractFile(const std::filesystem::path& fromPath, const std::filesystem::path& toPath);
    // At start-up: moves an old save file into the database and waits for the write. False when the write
    // failed, in which case the file must stay where it is.
    static bool MigrateGameDataFromFileToDB(const std::string& userId);
    // The whole start-up step for one user: migrates an old file that has no database, then moves it aside.
    static void MigrateOldSaveFile(const std::string& userId);

    // Before every full save: rebuilds the id lists from which the rows are written.
    static void CheckThenMigrateUserModel(UserModel& userModel);
    static void CheckThenMigrateWorldModle(WorldModel& world);
    static void CheckThenMigrateWarehouseModel(WarehouseModel& warehouse);

    explicit DataMigrateController(UserContext& user);

    // At the start of every player context: runs all the steps, sets their flags and stamps AppVersion.
    void MigrateAll();

private:
    void MigrateForPowerupModels();
    void MigrateForDuplicatedWorlds();
    void MigrateHideElements();
    void MigrateForPlantsOnDirtyBlock();
    void HandleMigrateForPlantsOnDirtyBlock(WorldModel& world);
    void MigrateVariationChips();
    void ConvertChipsToCurrentTable(WorldModel& world);
    void MigrateForAchievementModels();
    void MigrateForMissingRecords();
    void MigrateForTutorialTask();
    void MigrateTutorialTask();
    void MigrateCompensatedOldUser();
    void MigrateVariationPlantChipsMigratePopupOldUser();
    void MigrateSkins();
    void MigratePedometerSelectedData();
    void MigrateSocialTaskOrder();
    void MigrateSocialResident();
    void MigrateSocialSystemResident();
    void MigrateTutorialSteps();
    void MigrateAdFirstTracking();

    bool IsNewPlayer() const;
    bool IsFromOtherVersion() const;

    UserContext& m_user;
    UserModel& m_model;
};

} // namespace Tavrelo::Game

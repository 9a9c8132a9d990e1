/*
 * Builds two saved players, one with nine worlds and one with ten, and hands out copies of them.
 * CreateAt plays through a driver: it grants the progress, fills the worlds and the warehouse, and
 * lets two days pass. FreshCopy works from the saved folders alone, so Create must have run
 * before, though it may have been in another process.
 */
#include "bench/LatePlayer.h"

#include "app/rules/AppContext.h"
#include "drive/Command.h"
#include "state/rules/PlantConfigDatabase.h"
#include "state/rules/Player.h"
#include "worlds/rules/WorldConfig.h"
#include "worlds/rules/WorldModel.h"

namespace Tavrelo::Bench::LatePlayer {
namespace {

constexpr int KINDS_IN_EACH_WORLD = Game::PlantConfigDatabase::NORMAL_PLANTS_CLEAN_NEED_EACH_WORLD;
constexpr int CHIPS_OF_EACH_KIND = 200;
constexpr double GROWING_DAYS = 2;
const DateTime PLANTING_TIME(2025, 7, 14, 12, 0, 0, DateTimeKind::Utc);

Drive::DriverOptions OptionsFor(const Path& dataFolder, DateTime now) {
    Drive::DriverOptions options;
    options.game.edition = Device::Edition::World;
    options.game.dataDir = dataFolder;
    options.now = now;
    return options;
}

const Game::PlantConfig& KindOf(const Game::WorldModel& world, int index) {
    // Orders count from 1, and the remainder lets any index from 0 up serve: KINDS_IN_EACH_WORLD
    // itself leads back to order 1.
    return *Game::AppContext::Instance().GetPlantConfigByPlantOrderAndWorldOrder(
        index % KINDS_IN_EACH_WORLD + 1, world.GetWorldConfig()->Level);
}

Game::PlantPtr Seedling(const Game::PlantConfig& kind) {
    const auto plant = std::make_shared<Game::PlantModel>(kind.ConfigId);
    plant->CheckPointTime = Game::AppContext::UtcNow();
    return plant;
}

void FillWorld(Game::WorldModel& world) {
    for (const int position : world.GetSortedEmptyPlantPositions()) {
        Game::Player().AddPlantModelIntoWorld(Seedling(KindOf(world, position)), world, position);
    }
    for (int index = 0; index < KINDS_IN_EACH_WORLD; ++index) {
        const std::string& id = KindOf(world, index).ConfigId;
        const Game::PlantConfig* super = Game::AppContext::Instance().GetPlantConfigForConfigId(id, true);
        Game::Player().CollectVariationChips(world, *super, CHIPS_OF_EACH_KIND);
    }
}

void FillWarehouse() {
    Game::UserContext& player = Game::Player();
    // The space is raised to its limit before the loop below asks for its size, so the plants fill
    // the largest warehouse.
    while (!player.IsWarehouseReachedMax()) {
        player.UpgradeWarehouse();
    }
    const std::vector<Game::WorldPtr>& worlds = player.GetUserModel().Worlds();
    for (int index = 0; index < player.GetWarehouseTotalSpace(); ++index) {
        // The index picks the world as well as the kind, which mixes the worlds: with ten of them,
        // plant 23 comes from worlds[3].
        player.AddPlantModelIntoWarehouse(Seedling(KindOf(*worlds[index % worlds.size()], index)));
    }
}

Path FolderOf(const Run& run, Stage stage) {
    return run.folder / (stage == Stage::TenWorlds ? "ten-worlds" : "nine-worlds");
}

void CreateAt(const Path& dataFolder, int worlds) {
    // The driver ends with this function, so the nine-world game is gone before the ten-world game
    // begins.
    Drive::Driver driver(OptionsFor(dataFolder, PLANTING_TIME));
    Drive::Command::Run(driver, fmt::format("grant kinds {}", worlds * KINDS_IN_EACH_WORLD));
    for (const char* line : {"grant tutorials", "grant ruby 5000", "grant energy 1e9"}) {
        Drive::Command::Run(driver, line);
    }
    // Runs after the grants, because it goes over the worlds that the player has by then.
    for (const Game::WorldPtr& world : Game::Player().GetUserModel().Worlds()) {
        FillWorld(*world);
    }
    FillWarehouse();
    driver.Away(TimeSpan::FromDays(GROWING_DAYS).TotalSeconds());
    driver.WaitForHome();
    driver.Wait(5);
}

} // namespace

void Create(const Run& run) {
    CreateAt(FolderOf(run, Stage::NineWorlds), 9);
    CreateAt(FolderOf(run, Stage::TenWorlds), 10);
}

Drive::DriverOptions FreshCopy(const Run& run, Stage stage) {
    const Path copy = run.folder / "copy";
    // Files that an earlier measurement left in the copy would otherwise mix with the saved ones.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(FolderOf(run, stage), copy, std::filesystem::copy_options::recursive);
    // The ten minutes on top of the growing days leave room for the time that CreateAt spends
    // after its absence. Planting at noon means a launch at 12:10 two days later.
    return OptionsFor(copy, PLANTING_TIME + TimeSpan::FromDays(GROWING_DAYS) + TimeSpan::FromSeconds(600));
}

} // namespace Tavrelo::Bench::LatePlayer

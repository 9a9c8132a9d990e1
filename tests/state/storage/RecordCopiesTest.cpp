/*
 * Checks that RecordCopies gives back the same shared copy of a record while its fields are
 * unchanged, and drops a copy that a whole save went by without taking. The tests act out a save
 * as Take calls closed by EndSave, and follow the copies by pointer.
 */
#include "state/storage/RecordCopies.h"
#include "state/rules/PlantModel.h"
#include "state/storage/DBModel.h"

#include <gtest/gtest.h>

#include <optional>

namespace Tavrelo::Game {
namespace {

const DBTable& Plants() {
    return DBPlantModel::Table();
}

TEST(RecordCopies, TakeTheLastCopyAgainOnlyWhileTheRecordIsAlike) {
    RecordCopies copies;
    PlantModel plant;
    plant.SetId("first");
    const std::shared_ptr<const void> first = copies.Take(Plants(), &plant);
    copies.EndSave();
    EXPECT_EQ(copies.Take(Plants(), &plant), first);
    copies.EndSave();

    plant.GrowthStage = 2;
    const std::shared_ptr<const void> second = copies.Take(Plants(), &plant);
    copies.EndSave();
    EXPECT_NE(second, first);
    EXPECT_EQ(static_cast<const PlantModel*>(second.get())->GrowthStage, 2);
    EXPECT_EQ(static_cast<const PlantModel*>(first.get())->GrowthStage, 1);
}

TEST(RecordCopies, ForgetWhatASaveDidNotTakeAndTellANewRecordFromAGoneOne) {
    RecordCopies copies;
    std::optional<PlantModel> plant(std::in_place);
    plant->SetId("gone");
    // The optional builds the second plant at the address of the first, so a lookup by address
    // alone would give back the gone plant's copy.
    const PlantModel* const place = &*plant;
    const std::weak_ptr<const void> gone = copies.Take(Plants(), place);
    copies.EndSave();

    plant.emplace();
    plant->SetId("new");
    ASSERT_EQ(&*plant, place);
    auto taken = std::static_pointer_cast<const PlantModel>(copies.Take(Plants(), place));
    EXPECT_EQ(taken->Id, "new");
    copies.EndSave();
    EXPECT_TRUE(gone.expired());

    const std::weak_ptr<const void> last = taken;
    taken.reset();
    // The RecordCopies now holds the last reference, and keeps it until an EndSave with no Take
    // before it.
    EXPECT_FALSE(last.expired());
    copies.EndSave();
    EXPECT_TRUE(last.expired());
}

} // namespace
} // namespace Tavrelo::Game

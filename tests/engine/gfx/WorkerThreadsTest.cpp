/*
 * Checks that a batch of numbered items is shared between the calling thread and a fixed set of
 * helpers, with each item done once. Run covers a whole batch in one call, while Start is paired
 * with Finish, after which the items must be done. The pools are used again after empty and failed
 * batches.
 */
#include "engine/gfx/WorkerThreads.h"

#include <atomic>
#include <map>
#include <set>

namespace Tavrelo {
namespace {

TEST(WorkerThreads, DoesEachItemOnceInEveryBatchAndSharesThemOut) {
    WorkerThreads workers(3);
    for (const std::size_t count : {0, 1, 2, 7, 500}) {
        // Sized at once, since atomics can be neither copied nor moved when a vector grows.
        std::vector<std::atomic<int>> done(count);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        workers.Run(count, [&](std::size_t item) {
            done[item]++;
            // Still held during the sleep, so items pass one at a time and 500 of them take at
            // least a tenth of a second.
            const std::scoped_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
            // Long enough that the sleeping threads wake while items are left.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        });
        for (std::size_t item = 0; item < count; ++item) {
            EXPECT_EQ(done[item], 1) << "item " << item << " of " << count;
        }
        // Three helpers and the caller make four.
        EXPECT_LE(threads.size(), 4U);
        if (count == 500) {
            EXPECT_GT(threads.size(), 1U);
        }
    }
}

TEST(WorkerThreads, WithoutHelpersTheCallerDoesAll) {
    WorkerThreads workers(0);
    std::vector<std::thread::id> threads;
    // Needs no lock, because the caller is the one thread at work.
    workers.Run(5, [&](std::size_t) { threads.push_back(std::this_thread::get_id()); });
    EXPECT_EQ(threads, std::vector(5, std::this_thread::get_id()));
}

TEST(WorkerThreads, ThrowsTheFirstFailureOnceTheRestAreDone) {
    WorkerThreads workers(2);
    std::atomic<int> done = 0;
    EXPECT_THROW(workers.Run(40,
                             [&](std::size_t item) {
                                 if (item % 10 == 3) {
                                     throw std::runtime_error("unreadable");
                                 }
                                 ++done;
                             }),
                 std::runtime_error);
    // Items 3, 13, 23 and 33 throw, and the other 36 of 40 are still done.
    EXPECT_EQ(done, 36);
    workers.Run(3, [&](std::size_t) { ++done; });
    EXPECT_EQ(done, 39);
}

TEST(WorkerThreads, StartedItemsAreDoneByFinishAndEachThreadKeepsItsNumber) {
    WorkerThreads workers(3);
    std::mutex mutex;
    std::map<int, std::set<std::thread::id>> threadsByNumber;
    std::atomic<int> done = 0;
    workers.Start(200, [&](std::size_t, int thread) {
        ++done;
        const std::scoped_lock lock(mutex);
        threadsByNumber[thread].insert(std::this_thread::get_id());
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    });
    workers.Finish();
    EXPECT_EQ(done, 200);
    for (const auto& [number, threads] : threadsByNumber) {
        EXPECT_TRUE(number >= 0 && number <= 3) << number;
        EXPECT_EQ(threads.size(), 1U) << number;
    }
    // Number 0 is the caller's. It must have done at least one item, or the set would be empty.
    EXPECT_EQ(threadsByNumber[0], std::set{std::this_thread::get_id()});
    // Finishing with nothing started, or after an empty batch, must return without calling
    // anything.
    workers.Finish();
    workers.Start(0, [&](std::size_t, int) { ++done; });
    workers.Finish();
    EXPECT_EQ(done, 200);
}

} // namespace
} // namespace Tavrelo

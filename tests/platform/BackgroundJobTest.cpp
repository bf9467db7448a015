/*
 * Checks that a new start drops the result of a job's earlier work, and that destroying a job
 * drops its report.
 */
#include "platform/BackgroundJob.h"

#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace lumo {
namespace {

TEST(BackgroundJob, OnlyTheLastWorkOfALivingJobIsReported)
{
    Sandbox world;
    std::vector<int> reported;
    const auto report = [&](int result) { reported.push_back(result); };
    BackgroundJob job;
    job.start([] { return 1; }, report);
    job.start([] { return 2; }, report);
    // This temporary job dies at the end of the statement, before settle() could deliver its 3.
    BackgroundJob().start([] { return 3; }, report);
    world.settle();

    EXPECT_THAT(reported, testing::ElementsAre(2));
    EXPECT_FALSE(job.running());
}

} // namespace
} // namespace lumo

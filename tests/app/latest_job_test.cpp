// LatestJob: jobs run off the UI thread, and only the newest request's
// result reaches the UI thread, however the jobs overlap.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "latest_job.h"

namespace {

using namespace std::chrono_literals;

TEST(LatestJobTest, AResultOvertakenByANewerRequestIsDropped) {
    LatestJob job(0ms);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    std::vector<std::string> shown;
    std::thread::id workedOn;

    job.Request([&, released]() -> LatestJob::Then {
        workedOn = std::this_thread::get_id();
        started.set_value();
        released.wait();  // still running when the newer request comes
        return [&] { shown.push_back("old"); };
    });
    started.get_future().wait();
    job.Request([&]() -> LatestJob::Then { return [&] { shown.push_back("new"); }; });
    release.set_value();

    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, 5000));
    // Results reach the UI thread in the order the jobs end: once a later
    // request's result is shown, a dropped one would have come before it.
    job.Request([&]() -> LatestJob::Then { return [&] { shown.push_back("last"); }; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 2; }, 5000));
    EXPECT_EQ(shown, (std::vector<std::string>{"new", "last"}));
    EXPECT_NE(workedOn, std::this_thread::get_id());
}

TEST(LatestJobTest, RequestsInQuickSuccessionRunOnlyTheLastAndCancelDropsAll) {
    LatestJob job(30ms);
    std::vector<int> ran, shown;
    for (int i = 0; i < 5; ++i) {
        job.Request([&, i]() -> LatestJob::Then {
            ran.push_back(i);
            return [&, i] { shown.push_back(i); };
        });
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, 5000));
    EXPECT_EQ(ran, std::vector<int>{4});  // the others were replaced while they settled
    EXPECT_EQ(shown, std::vector<int>{4});

    job.Request([&]() -> LatestJob::Then { return [&] { shown.push_back(5); }; });
    job.Cancel();
    job.Request([&]() -> LatestJob::Then { return [&] { shown.push_back(6); }; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.size() >= 2; }, 5000));
    EXPECT_EQ(shown, (std::vector<int>{4, 6}));  // 5 cancelled
}

TEST(LatestJobTest, GoingAwayWaitsForTheRunningJobAndDropsItsResult) {
    bool shown = false;
    std::promise<void> started;
    {
        LatestJob job(0ms);
        job.Request([&]() -> LatestJob::Then {
            started.set_value();
            std::this_thread::sleep_for(50ms);
            return [&] { shown = true; };
        });
        started.get_future().wait();
    }
    // The job has ended: whatever it posted is in the queue now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
}

}  // namespace

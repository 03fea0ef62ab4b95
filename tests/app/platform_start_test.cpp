// Qt logs from its own threads while it starts: every message is held, then
// passed on once, whichever thread sends it and whenever start-up ends.

#include <gtest/gtest.h>

#include <QtGlobal>
#include <atomic>
#include <thread>
#include <vector>

#include "platform_start.h"

namespace {

std::atomic<int> g_passedOn{0};

void CountMessage(QtMsgType, const QMessageLogContext&, const QString&) {
    ++g_passedOn;
}

TEST(PlatformStart, MessagesFromManyThreadsAreHeldAndPassedOnOnce) {
    const QtMessageHandler before = qInstallMessageHandler(&CountMessage);
    g_passedOn = 0;
    constexpr int kThreads = 4;
    constexpr int kMessages = 20000;
    {
        PlatformStart start("no session", false);
        std::vector<std::thread> threads;
        std::atomic<int> sent{0};
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < kMessages; ++i) {
                    qInfo("starting %d", i);
                    ++sent;
                }
            });
        }
        // Start-up ends while the threads are still logging.
        while (sent < kThreads * kMessages / 2) std::this_thread::yield();
        start.Started();
        for (std::thread& thread : threads) thread.join();
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(g_passedOn, kThreads * kMessages);
}

}  // namespace

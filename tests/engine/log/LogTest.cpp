/*
 * Exercises a Log through its three outlets: the receiver callback, the kept lines in memory and
 * the file. The fixture gives each test a fresh Log, and the thread running the test is the log's
 * own. Lines logged there reach the receiver at once; lines from other threads are kept at once
 * but wait in a bounded queue until deliverQueued runs on the log's thread.
 */
#include "engine/log/Log.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/TempFolder.h"

namespace engine {
namespace {

using testing_support::readBytes;
using testing_support::TempFolder;
using testing_support::writeBytes;

struct Heard {
    std::string message;
    std::string trace;
    LogType type;
    std::thread::id thread;
    bool operator==(const Heard&) const = default;
};

class LogTest : public ::testing::Test {
protected:
    LogTest() { log.setEchoToStderr(false); }
    // The closure holds a reference, so the vector has to outlive the receiver's last call. The
    // thread id is taken inside the call to show where delivery ran.
    Log::Receiver recorder(std::vector<Heard>& into) {
        return [&into](const std::string& m, const std::string& t, LogType type) {
            into.push_back({m, t, type, std::this_thread::get_id()});
        };
    }
    Log log;
};

TEST_F(LogTest, EveryLineReachesTheFileTheReceiverAndTheKeptLines) {
    TempFolder folder;
    std::vector<Heard> heard;
    log.openFile(folder / "emberfrost.log");
    log.setReceiver(recorder(heard));
    log.info("scene loaded: Menu (1)");
    log.error("cannot load scene 99: no such scene");
    log.closeFile();

    const auto self = std::this_thread::get_id();
    EXPECT_EQ(heard, (std::vector<Heard>{{"scene loaded: Menu (1)", "", LogType::Info, self},
                                         {"cannot load scene 99: no such scene", "", LogType::Error, self}}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"I scene loaded: Menu (1)", "E cannot load scene 99: no such scene"}));
    const std::string text = readBytes(folder / "emberfrost.log");
    // File lines carry a prefix ending in Z that kept lines lack, so the test searches for the
    // tail of the line.
    EXPECT_NE(text.find("Z I scene loaded: Menu (1)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Z E cannot load scene 99: no such scene\n"), std::string::npos) << text;
}

TEST_F(LogTest, ALaterReceiverReplacesTheEarlierOne) {
    std::vector<Heard> first, second;
    log.setReceiver(recorder(first));
    log.info("one");
    log.setReceiver(recorder(second));
    log.info("two");
    log.setReceiver(nullptr);
    log.info("three");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].message, "one");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].message, "two");
}

TEST_F(LogTest, AReceiverThatLogsNeitherRecursesNorDeadlocks) {
    int calls = 0;
    std::size_t seenLines = 0;
    log.setReceiver([&](const std::string& message, const std::string&, LogType) {
        ++calls;
        seenLines = log.lines().size();       // takes the log's lock
        log.error("console got: " + message); // would call this receiver again, forever
    });
    log.info("hello");
    log.info("again");
    EXPECT_EQ(calls, 2);
    // At the second call the log holds "hello", its nested error and "again", which makes 3; that
    // call's own error follows as the fourth line. Nested lines are kept but not sent back to the
    // receiver, hence 2 calls.
    EXPECT_EQ(seenLines, 3u);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"I hello", "E console got: hello", "I again", "E console got: again"}));
}

TEST_F(LogTest, AReceiverMayReplaceItselfAndAFailingOneDoesNotStopTheLog) {
    std::vector<Heard> next;
    log.setReceiver([&](const std::string&, const std::string&, LogType) {
        log.setReceiver(recorder(next));
        throw std::runtime_error("console broke");
    });
    log.info("one");
    log.info("two");
    // The line that triggered the swap is not passed on to the new receiver, which therefore hears
    // just "two".
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].message, "two");
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(LogTest, LinesFromOtherThreadsReachTheReceiverOnTheLogsThread) {
    std::vector<Heard> heard;
    log.setReceiver(recorder(heard));
    std::thread worker([&] {
        log.info("download finished");
        // With the line before it this makes kMaxQueued + 5 messages for a queue of kMaxQueued, so
        // 5 are dropped and delivery ends with one extra line that counts them.
        for (std::size_t i = 0; i < Log::kMaxQueued + 4; ++i) log.info("flood");
    });
    worker.join();
    EXPECT_TRUE(heard.empty()) << "the receiver ran on another thread";
    EXPECT_EQ(log.lines().front(), "I download finished") << "kept lines are written at once";

    std::thread([&] { log.deliverQueued(); }).join(); // only the log's own thread delivers
    EXPECT_TRUE(heard.empty());

    log.deliverQueued();
    ASSERT_EQ(heard.size(), Log::kMaxQueued + 1);
    EXPECT_EQ(heard.front().message, "download finished");
    EXPECT_EQ(heard.front().thread, std::this_thread::get_id());
    EXPECT_EQ(heard.back().message, "5 log lines from other threads were not shown");
    heard.clear();
    log.deliverQueued();
    EXPECT_TRUE(heard.empty());
}

TEST_F(LogTest, KeptLinesAreCappedInNumberAndLength) {
    // Runs to kMaxKeptLines inclusive, one line over the cap. Old lines may go in bulk, so the
    // count is checked as a range.
    for (std::size_t i = 0; i <= Log::kMaxKeptLines; ++i) log.info(std::to_string(i));
    log.info(std::string(Log::kMaxKeptLineBytes * 2, 'x'));
    const auto lines = log.lines();
    EXPECT_LE(lines.size(), Log::kMaxKeptLines);
    EXPECT_GE(lines.size(), Log::kMaxKeptLines / 2);
    EXPECT_EQ(lines[lines.size() - 2], "I " + std::to_string(Log::kMaxKeptLines)) << "the newest lines are kept";
    EXPECT_NE(lines.front(), "I 0") << "the oldest lines go";
    EXPECT_EQ(lines.back().size(), Log::kMaxKeptLineBytes + 3);
}

TEST_F(LogTest, FileTroublesNeverStopTheLog) {
    TempFolder folder;
    log.openFile(folder.path()); // a folder, not a file
    log.error("still logged");
    EXPECT_EQ(log.lines().back(), "E still logged");

    const auto file = folder / "emberfrost.log";
    // One byte over the limit makes openFile move the old file whole to the .1 name, so the new
    // one holds just the fresh line.
    writeBytes(file, std::string(Log::kRotateBytes + 1, 'o'));
    log.openFile(file);
    log.info("fresh");
    log.closeFile();
    EXPECT_EQ(std::filesystem::file_size(folder / "emberfrost.log.1"), Log::kRotateBytes + 1);
    EXPECT_LT(std::filesystem::file_size(file), 100u);
}

} // namespace
} // namespace engine

#include "platform/UserStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "FileSizeLimit.h"
#include "LogCapture.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "platform/FileUtils.h"

using engine::FileUtils;
using engine::UserStore;

namespace {

UserStore& store() { return UserStore::getInstance(); }

// What a new run of the program would read from the file.
void forgetMemory() { store().resetForTests(); }

std::vector<std::string> tempFilesBeside(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string prefix = target.filename().string() + ".tmp.";
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path().string());
    }
    return found;
}

}  // namespace

TEST(UserStore, GettersAnswerDefaultsOnAFreshDevice) {
    EXPECT_EQ(store().getIntegerForKey("pin_code_for_login", -1), -1);
    EXPECT_EQ(store().getInt64ForKey("big", -5), -5);
    EXPECT_EQ(store().getStringForKey("name", "none"), "none");
    EXPECT_TRUE(store().getBoolForKey("flag", true));
    EXPECT_EQ(store().getDoubleForKey("ratio", 2.5), 2.5);
    EXPECT_FALSE(store().hasKey("name"));
    EXPECT_FALSE(FileUtils::getInstance().isFileExist(store().getFilePath()));
}

TEST(UserStore, ValuesStayInMemoryUntilFlushThenSurviveANewRun) {
    const int64_t big = std::numeric_limits<int64_t>::min();
    store().setIntegerForKey("int", -42);
    store().setInt64ForKey("int64", big);
    store().setStringForKey("text", "hello");
    store().setBoolForKey("yes", true);
    store().setBoolForKey("no", false);
    store().setDoubleForKey("double", 0.1);
    store().setStringForKey("gone", "x");
    EXPECT_EQ(store().getIntegerForKey("int"), -42);
    EXPECT_FALSE(FileUtils::getInstance().isFileExist(store().getFilePath()));
    ASSERT_TRUE(store().flush());
    store().deleteValueForKey("gone");
    ASSERT_TRUE(store().flush());
    // Not flushed: lost with the run.
    store().setIntegerForKey("int", 5);

    forgetMemory();
    EXPECT_EQ(store().getIntegerForKey("int"), -42);
    EXPECT_EQ(store().getInt64ForKey("int64"), big);
    EXPECT_EQ(store().getStringForKey("text"), "hello");
    EXPECT_TRUE(store().getBoolForKey("yes", false));
    EXPECT_FALSE(store().getBoolForKey("no", true));
    EXPECT_EQ(store().getDoubleForKey("double"), 0.1);
    EXPECT_FALSE(store().hasKey("gone"));
}

TEST(UserStore, KeysAreListedByTheirPrefixFromMemoryAndFile) {
    store().setIntegerForKey("loading_http://h:1/a", 1);
    store().setIntegerForKey("loading_http://h:2/a", 2);
    store().setIntegerForKey("loading_logo", 3);
    store().setIntegerForKey("loading", 4);
    store().setIntegerForKey("loadinh_", 5);
    ASSERT_TRUE(store().flush());
    forgetMemory();
    store().setIntegerForKey("loading_http://h:0/b", 6);
    EXPECT_EQ(store().keysWithPrefix("loading_http://"),
              (std::vector<std::string>{"loading_http://h:0/b", "loading_http://h:1/a", "loading_http://h:2/a"}));
    EXPECT_EQ(store().keysWithPrefix("loading_").size(), 4u);
    EXPECT_EQ(store().keysWithPrefix("").size(), 6u);
    EXPECT_TRUE(store().keysWithPrefix("zz").empty());
}

TEST(UserStore, TextsReadAsNumbersAndBooleansByTheirLeadingNumber) {
    struct Case {
        const char* stored;
        int asInt;
        bool asBool;
    };
    const Case cases[] = {
        {"12abc", 12, true}, {"1", 1, true},   {"0", 0, false},    {"true", 0, true},
        {"false", 0, false}, {"", 0, false},   {"-7", -7, true},   {"0.5", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store().setStringForKey("k", c.stored);
        EXPECT_EQ(store().getIntegerForKey("k", 99), c.asInt);
        EXPECT_EQ(store().getBoolForKey("k", !c.asBool), c.asBool);
    }
}

TEST(UserStore, KeysAndValuesWithAnyBytesComeBackFromTheFile) {
    const std::vector<std::string> texts = {
        "",
        "tab\there",
        "new\nline\r\n",
        "back\\slash \\x41 \\\\",
        std::string("nul\0inside", 10),
        "\x01\x1f\x7f\xff",
        "end 0",
        "engine-user-store 1",
        "utf-8 \xc3\xa9\xe2\x82\xac",
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        store().setStringForKey(texts[i], texts[texts.size() - 1 - i] + std::to_string(i));
    }
    ASSERT_TRUE(store().flush());
    forgetMemory();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store().getStringForKey(texts[i], "?"), texts[texts.size() - 1 - i] + std::to_string(i));
    }
}

TEST(UserStore, EveryCutOffOrAlteredFileIsRefused) {
    const std::map<std::string, std::string> entries = {{"a", "1"}, {"b\n", "two\\"}, {"c", ""}};
    const std::string whole = UserStore::serialize(entries);
    std::map<std::string, std::string> read;
    ASSERT_TRUE(UserStore::parse(whole, read));
    EXPECT_EQ(read, entries);
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(UserStore::parse(whole.substr(0, cut), read));
        EXPECT_TRUE(read.empty());
    }
    const std::string altered[] = {
        whole + "x",
        "engine-user-store 2\nend 0\n",
        "engine-user-store 1\na\t1\nend 2\n",
        "engine-user-store 1\na\\q\t1\nend 1\n",
        "engine-user-store 1\na\\x4\t1\nend 1\n",
        "engine-user-store 1\na\t\r\nend 1\n",
        "engine-user-store 1\nno tab\nend 1\n",
        "engine-user-store 1\na\t1\nend 1\nb\t2\nend 2\n",
        "a\t1\nend 1\n",
    };
    for (const std::string& text : altered) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(UserStore::parse(text, read));
    }
}

// A store file that does not read whole keeps its bad bytes aside under a new
// name, gives back every entry that still reads, logs what was lost (keys and
// line numbers, never values) and is written anew, so the next start reads it
// without a fault. Two such files in one second get names of their own.
TEST(UserStore, ACorruptFileIsKeptAsideAndEveryEntryThatStillReadsIsRecovered) {
    const std::map<std::string, std::string> three = {{"a", "1"}, {"b", "two"}, {"c", "three"}};
    const std::string whole = UserStore::serialize(three);
    struct Case {
        const char* what;
        std::string text;
        std::map<std::string, std::string> recovered;
        std::vector<std::string> lost;
    };
    const std::vector<Case> cases = {
        {"altered lines",
         "engine-user-store 1\na\t1\nbad\\q\tx\nname\tsecret\\q\nno tab here\nb\ttwo\nend 4\n",
         {{"a", "1"}, {"b", "two"}},
         {"line 3", "line 4 (key \"name\")", "line 5"}},
        {"cut off", whole.substr(0, whole.find("three") + 2), {{"a", "1"}, {"b", "two"}},
         {"line 4 (cut off)", "the end mark"}},
        {"entries missing before the end mark", "engine-user-store 1\na\t1\nend 3\n", {{"a", "1"}},
         {"the end mark (\"end 3\" after 1 entry lines)"}},
        {"garbage", "<garbage>\x01\x02", {}, {"line 1 (cut off)"}},
    };
    engine::Clock::useManualClock(1767323045000);  // 2026-01-02 03:04:05 UTC
    const std::string path = store().getFilePath();
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++number;
        ASSERT_TRUE(FileUtils::getInstance().writeStringToFile(c.text, path));
        forgetMemory();
        LogCapture log;
        for (const auto& entry : c.recovered) EXPECT_EQ(store().getStringForKey(entry.first), entry.second);
        EXPECT_FALSE(store().hasKey("c"));
        EXPECT_FALSE(store().hasKey("name"));

        const std::string kept =
            path + ".corrupt-20260102-030405" + (number == 1 ? "" : "-" + std::to_string(number));
        EXPECT_EQ(FileUtils::getInstance().getStringFromFile(kept), c.text);
        ASSERT_EQ(log.errorCount(), 1u);
        const std::string line = log.lines().at(0);
        EXPECT_NE(line.find("kept as " + kept + ";"), std::string::npos) << line;
        EXPECT_NE(line.find(std::to_string(c.recovered.size()) + " entries recovered"), std::string::npos) << line;
        for (const std::string& part : c.lost) EXPECT_NE(line.find(part), std::string::npos) << line;
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;

        std::map<std::string, std::string> onDisk;
        ASSERT_TRUE(UserStore::parse(FileUtils::getInstance().getStringFromFile(path), onDisk));
        EXPECT_EQ(onDisk, c.recovered);
        forgetMemory();
        LogCapture nextStart;
        EXPECT_EQ(store().hasKey("a"), c.recovered.count("a") == 1);
        EXPECT_EQ(nextStart.errorCount(), 0u);
    }
}

// A write killed before its rename leaves "<file>.tmp.<pid>.<n>"; the next
// start removes those of this process and of processes that are gone, and
// leaves what a live process may still be writing and every other name.
TEST(UserStore, UnfinishedWritesAreRemovedAtStart) {
    const std::string path = store().getFilePath();
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    struct Case {
        std::string name;
        bool removed;
    };
    const std::vector<Case> cases = {
        {path + ".tmp." + std::to_string(::getpid()) + ".7", true},
        {path + ".tmp." + std::to_string(gone) + ".1", true},
        {path + ".tmp." + std::to_string(::getppid()) + ".1", false},
        {path + ".tmp.notes", false},
        {path + ".corrupt-20260102-030405", false},
    };
    for (const Case& c : cases) ASSERT_TRUE(FileUtils::getInstance().writeStringToFile("half", c.name));
    forgetMemory();
    EXPECT_FALSE(store().hasKey("half"));
    for (const Case& c : cases) EXPECT_EQ(FileUtils::getInstance().isFileExist(c.name), !c.removed) << c.name;
}

// A flush killed half way (SIGKILL while the new file is partly written) or one
// whose write fails (file size limit, like a full disk) leaves the old store
// whole: it reads back as before and the next flush works.
TEST(UserStore, AnInterruptedFlushLeavesTheOldStoreWhole) {
    enum class Interruption { KilledMidWrite, WriteFails };
    for (Interruption how : {Interruption::KilledMidWrite, Interruption::WriteFails}) {
        SCOPED_TRACE(how == Interruption::KilledMidWrite ? "killed mid-write" : "write fails");
        engine::Engine::reset();
        store().setStringForKey("old", "whole");
        store().setIntegerForKey("count", 7);
        ASSERT_TRUE(store().flush());
        const std::string path = store().getFilePath();
        const std::string before = FileUtils::getInstance().getStringFromFile(path);
        ASSERT_FALSE(before.empty());

        constexpr rlim_t kLimit = 64 * 1024;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            store().setStringForKey("big", std::string(1024 * 1024, 'x'));
            struct rlimit noCore = {0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            // Past the limit the kernel raises SIGXFSZ: either it kills the
            // child there, in the middle of the write, or the write fails.
            if (how == Interruption::KilledMidWrite) {
                ::signal(SIGXFSZ, [](int) { ::kill(::getpid(), SIGKILL); });
            } else {
                ::signal(SIGXFSZ, SIG_IGN);
            }
            struct rlimit fileSize = {kLimit, kLimit};
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
            LogCapture quiet;
            ::_exit(store().flush() ? 0 : 3);
        }

        int status = 0;
        pid_t done = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (done == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "the child did not finish";
        }

        const std::vector<std::string> temps = tempFilesBeside(path);
        if (how == Interruption::KilledMidWrite) {
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
            // The half-written new file is still there, cut at the limit.
            ASSERT_EQ(temps.size(), 1u);
            EXPECT_EQ(std::filesystem::file_size(temps[0]), kLimit);
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 3);
            EXPECT_TRUE(temps.empty());
        }

        EXPECT_EQ(FileUtils::getInstance().getStringFromFile(path), before);
        forgetMemory();
        {
            LogCapture log;
            EXPECT_EQ(store().getStringForKey("old"), "whole");
            EXPECT_EQ(store().getIntegerForKey("count"), 7);
            EXPECT_FALSE(store().hasKey("big"));
            EXPECT_EQ(log.errorCount(), 0u);
        }
        // The half-written file went at the start.
        EXPECT_TRUE(tempFilesBeside(path).empty());

        store().setStringForKey("after", "crash");
        ASSERT_TRUE(store().flush());
        forgetMemory();
        EXPECT_EQ(store().getStringForKey("after"), "crash");
        EXPECT_EQ(store().getStringForKey("old"), "whole");
    }
}

namespace {

// Past this size a write fails, as on a full disk; the padding makes the store's file larger.
constexpr rlim_t kFullDisk = 256 * 1024;
const std::string kPadding(2 * kFullDisk, 'x');

// The seconds of the writes tried while the disk stays full, frames of a
// second from the failed flush on, for `seconds` seconds.
std::vector<int> secondsOfFailedWrites(const LogCapture& log, int seconds) {
    std::vector<int> tried;
    std::size_t seen = 0;
    for (int second = 1; second <= seconds; ++second) {
        engine::Director::getInstance().step(1.0f);
        const std::vector<std::string> lines = log.lines();
        std::size_t failed = 0;
        for (const std::string& line : lines) failed += line.rfind("cannot write file", 0) == 0;
        for (; seen < failed; ++seen) tried.push_back(second);
    }
    return tried;
}

}  // namespace

// A write that fails leaves the file behind memory: the store writes it again
// with no other change, 1 s after, then at a hold doubling up to a minute, and
// once the disk has room the file holds what memory holds; no write follows.
// The flush that failed may have run on any thread.
TEST(UserStore, AFailedWriteIsTriedAgainAtADoublingPaceUntilItSucceeds) {
    for (bool onGlThread : {true, false}) {
        SCOPED_TRACE(onGlThread ? "flushed on the GL thread" : "flushed on another thread");
        engine::Engine::reset();
        engine::Clock::useManualClock(1798761600000LL);
        store().setStringForKey("padding", kPadding);
        ASSERT_TRUE(store().flush());
        store().setStringForKey("credited", "yes");
        std::vector<int> tried;
        {
            FileSizeLimit full(kFullDisk);
            LogCapture log;
            if (onGlThread) {
                EXPECT_FALSE(store().flush());
            } else {
                std::thread([] { EXPECT_FALSE(store().flush()); }).join();
            }
            log.clear();
            tried = secondsOfFailedWrites(log, 200);
        }
        EXPECT_EQ(tried, (std::vector<int>{1, 3, 7, 15, 31, 63, 123, 183}));
        // Room again: the next try, a minute after the last, writes the file.
        LogCapture log;
        int second = 200;
        while (!log.contains("user store file written again after 9 failed writes") && second < 260) {
            engine::Director::getInstance().step(1.0f);
            ++second;
        }
        EXPECT_EQ(second, 243);
        forgetMemory();
        EXPECT_EQ(store().getStringForKey("credited"), "yes");
        EXPECT_EQ(store().getStringForKey("padding"), kPadding);
        // Nothing is tried again: a write now would fail and say so.
        FileSizeLimit full(kFullDisk);
        log.clear();
        EXPECT_EQ(secondsOfFailedWrites(log, 200), std::vector<int>{});
    }
}

// The retries end with a write that succeeds, whoever flushed, and with the engine's reset.
TEST(UserStore, TheRetriesEndWithAWriteThatSucceedsOrAnEngineReset) {
    struct Case {
        const char* label;
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        {"another flush wrote the file", [] { EXPECT_TRUE(store().flush()); }},
        {"the engine was reset", [] { engine::Engine::reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Engine::reset();
        engine::Clock::useManualClock(1798761600000LL);
        store().setStringForKey("padding", kPadding);
        {
            FileSizeLimit full(kFullDisk);
            LogCapture quiet;
            EXPECT_FALSE(store().flush());
            quiet.clear();
            EXPECT_EQ(secondsOfFailedWrites(quiet, 2), std::vector<int>{1});
        }
        {
            LogCapture quiet;
            c.meanwhile();
        }
        engine::Clock::useManualClock(1798761600000LL);
        store().setStringForKey("padding", kPadding);
        FileSizeLimit full(kFullDisk);
        LogCapture log;
        EXPECT_EQ(secondsOfFailedWrites(log, 200), std::vector<int>{});
    }
}

TEST(UserStore, SettersAndFlushesFromManyThreadsKeepEveryValue) {
    constexpr int kThreads = 4;
    constexpr int kKeys = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int k = 0; k < kKeys; ++k) {
                const std::string key = "t" + std::to_string(t) + "_" + std::to_string(k);
                store().setIntegerForKey(key, t * 1000 + k);
                store().getIntegerForKey(key);
                if (k % 10 == 0) store().flush();
            }
        });
    }
    for (std::thread& t : threads) t.join();
    ASSERT_TRUE(store().flush());
    forgetMemory();
    for (int t = 0; t < kThreads; ++t) {
        for (int k = 0; k < kKeys; ++k) {
            EXPECT_EQ(store().getIntegerForKey("t" + std::to_string(t) + "_" + std::to_string(k), -1), t * 1000 + k);
        }
    }
}

TEST(UserStore, EngineResetEmptiesTheStoreInMemoryAndMovesToAFreshFolder) {
    store().setStringForKey("k", "v");
    ASSERT_TRUE(store().flush());
    const std::string oldPath = store().getFilePath();
    engine::Engine::reset();
    EXPECT_FALSE(store().hasKey("k"));
    EXPECT_NE(store().getFilePath(), oldPath);
}

/*
 * Checks the locked front to the engine's file functions: reads, directory changes, name probes,
 * digests, refused names and the handling of exceptions. Relative names resolve in the fixture
 * folder, which SetUp makes the search path, while files the tests create go under the writable
 * directory. callLocked is tested directly for what it returns and logs when its callable throws,
 * and for calls nested on one thread. The last test mixes reads, writes and deletions from eight
 * threads.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <new>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "Plugin/ZUBFileUtil.h"
#include "platform/FileUtils.h"

namespace {

// Ends in a slash, so a test can append a relative name directly to get the expected full path.
const std::string kFixtures = std::string(KC_TEST_FIXTURES) + "/files/";
// Longest wait for a worker before the test reports it as stuck.
constexpr auto kBound = std::chrono::seconds(20);

class ThreadSafeFileUtilsTest : public ::testing::Test {
protected:
    // The engine's file utilities are shared by the process, so search paths outlast a test.
    // Setting them each time keeps a test from depending on the one before.
    void SetUp() override { engine::FileUtils::getInstance().setSearchPaths({kFixtures}); }
    ThreadSafeFileUtils& files() { return *ThreadSafeFileUtils::getInstance(); }
};

TEST_F(ThreadSafeFileUtilsTest, OneInstanceForTheProcess) {
    ASSERT_NE(ThreadSafeFileUtils::getInstance(), nullptr);
    const ThreadSafeFileUtils* first = ThreadSafeFileUtils::getInstance();
    // The async policy forces a second thread; a deferred task would run on this one and prove
    // nothing about other threads.
    auto other = std::async(std::launch::async, [] { return ThreadSafeFileUtils::getInstance(); });
    ASSERT_EQ(other.wait_for(kBound), std::future_status::ready);
    EXPECT_EQ(other.get(), first);
}

TEST_F(ThreadSafeFileUtilsTest, ReadsGiveTheFileUtilitiesResults) {
    EXPECT_TRUE(files().isFileExist("digest/abc.txt"));
    EXPECT_FALSE(files().isFileExist("digest/none.txt"));
    EXPECT_EQ(files().getStringFromFile("digest/abc.txt"), "abc");
    // A missing file reads as empty text, just as an empty file would; isFileExist tells the two
    // apart.
    EXPECT_EQ(files().getStringFromFile("digest/none.txt"), "");
    EXPECT_EQ(files().getDataFromFile("digest/abc.txt"), (std::vector<unsigned char>{'a', 'b', 'c'}));
    EXPECT_TRUE(files().getDataFromFile("digest/none.txt").empty());
    EXPECT_EQ(files().fullPathForFilename("digest/abc.txt"), kFixtures + "digest/abc.txt");
    // An absolute path comes back unchanged even though nothing exists there.
    EXPECT_EQ(files().fullPathForFilename("/absolute/missing"), "/absolute/missing");
    EXPECT_EQ(files().getWritablePath(), engine::FileUtils::getInstance().getWritablePath());

    engine::ValueMap settings = files().getValueMapFromFile("config/settings.plist");
    // Stops the test if the key is absent, because at() would throw.
    ASSERT_EQ(settings.count("production_mode"), 1u);
    EXPECT_EQ(settings.at("production_mode").asString(), "test");
    EXPECT_TRUE(files().getValueMapFromFile("config/none.plist").empty());
}

TEST_F(ThreadSafeFileUtilsTest, CreatesAndRemovesUnderTheWritableDirectory) {
    const std::string root = files().getWritablePath();
    // Three levels deep, to show that one call also makes the parents. The first check needs a
    // writable directory that does not hold this path yet.
    const std::string nested = root + "a/b/c";
    EXPECT_FALSE(files().isDirectoryExist(nested));
    EXPECT_TRUE(files().createDirectory(nested));
    EXPECT_TRUE(files().isDirectoryExist(nested));

    const std::string file = nested + "/f.txt";
    ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile("x", file));
    EXPECT_TRUE(files().removeFile(file));
    EXPECT_FALSE(files().isFileExist(file));
    // Removing a file that is already gone counts as failure here, whereas ZUBFileUtil::deleteFile
    // returns true for it.
    EXPECT_FALSE(files().removeFile(file));
}

TEST_F(ThreadSafeFileUtilsTest, ProbesBuildTheImageAndAnimationNames) {
    struct Case {
        const char* name;
        bool image;
        bool animation;
    };
    // The probes take bare names and add folder and extension themselves, so "castle.epng" is not
    // found. Each name goes through both probes, which shows that an image does not pass for an
    // animation or the reverse.
    const Case cases[] = {
        {"castle", true, false},       // image/castle.epng
        {"castle_anim", false, true},  // ui/new/castle_anim.csb
        {"castle.epng", false, false},
        {"", false, false},
        {"missing", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files().isImageExist(c.name), c.image) << c.name;
        EXPECT_EQ(files().isAnimationExist(c.name), c.animation) << c.name;
    }
}

TEST_F(ThreadSafeFileUtilsTest, Md5IsLowerCaseHexOrEmpty) {
    struct Case {
        const char* path;
        const char* digest;
    };
    // An empty file gives the empty text, not the MD5 of zero bytes, so the result does not tell
    // it from a missing file.
    const Case cases[] = {
        {"digest/abc.txt", "900150983cd24fb0d6963f7d28e17f72"},
        {"digest/fox.txt", "9e107d9d372bb6826bd81d3542a419d6"},
        {"digest/empty.txt", ""},
        {"digest/none.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(files().md5(c.path), c.digest) << c.path;

    // Absolute paths and bytes past a zero byte count too.
    const std::string zero = files().getWritablePath() + "zero.bin";
    // One zero byte: a digest taken over a C string would see no bytes at all.
    ASSERT_TRUE(engine::FileUtils::getInstance().writeDataToFile({0}, zero));
    EXPECT_EQ(files().md5(zero), "93b885adfe0da089cdf634904fd59f71");
}

TEST_F(ThreadSafeFileUtilsTest, ANameHoldingANulReachesNoFile) {
    // Cut at the NUL, each name would reach "digest/abc.txt" or "digest".
    const std::string file("digest/abc.txt\0.bak", 19);
    // The counts, 14 + 1 + 4 = 19 above and 6 + 1 + 2 = 9 here, keep the part after the NUL;
    // without them the literals would end at it.
    const std::string folder("digest\0/x", 9);
    LogCapture log;
    EXPECT_FALSE(files().isFileExist(file));
    EXPECT_TRUE(files().getDataFromFile(file).empty());
    EXPECT_EQ(files().getStringFromFile(file), "");
    EXPECT_EQ(files().fullPathForFilename(file), "");
    EXPECT_TRUE(files().getValueMapFromFile(file).empty());
    EXPECT_EQ(files().md5(file), "");
    EXPECT_FALSE(files().isDirectoryExist(folder));
    EXPECT_FALSE(files().createDirectory(folder));
    EXPECT_FALSE(files().removeFile(file));
    // The refused removal must not have reached the file whose name stands before the NUL.
    EXPECT_TRUE(files().isFileExist("digest/abc.txt"));
    EXPECT_TRUE(log.contains("ThreadSafeFileUtils refused a file name holding a NUL"));
}

TEST_F(ThreadSafeFileUtilsTest, AFailedDigestStepGivesTheEmptyTextWithoutALogLine) {
    struct Case {
        const char* label;
        std::function<void()> fault;
    };
    // Covers both standard families, an exception outside them and a thrown int, which no handler
    // for std::exception would catch.
    const std::vector<Case> cases = {
        {"logic error", [] { throw std::length_error("digest"); }},
        {"runtime error", [] { throw std::runtime_error("digest"); }},
        {"out of memory", [] { throw std::bad_alloc(); }},
        {"not a standard exception", [] { throw 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture log;
        // Starts non-empty, so the check below proves that md5 returned the empty text and did not
        // leave the variable alone.
        std::string digest = "unset";
        // This form of md5 takes the digest step as an argument, which lets the test make it fail
        // after a real file is named.
        EXPECT_NO_THROW(digest = files().md5("digest/abc.txt", [&](const unsigned char*, std::size_t) -> std::string {
            c.fault();
            return "never";
        }));
        EXPECT_EQ(digest, "");
        // Unlike callLocked in the next test, a failed digest writes nothing to the log.
        EXPECT_TRUE(log.lines().empty());
    }
    // The same file digests when the step succeeds.
    EXPECT_EQ(files().md5("digest/abc.txt"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(ThreadSafeFileUtilsTest, ExceptionsBecomeALogLineAndTheFallback) {
    LogCapture log;
    // The first argument is what callLocked returns when the callable throws.
    std::string logic = files().callLocked(std::string("fallback"), []() -> std::string {
        throw std::out_of_range("index 9");
    });
    EXPECT_EQ(logic, "fallback");
    EXPECT_TRUE(log.contains("ThreadSafeFileUtils logic error index 9"));

    // A runtime_error is logged with the plain "error" wording; out_of_range above derives from
    // logic_error and gets the "logic error" one.
    bool other = files().callLocked(false, []() -> bool { throw std::runtime_error("disk gone"); });
    EXPECT_FALSE(other);
    EXPECT_TRUE(log.contains("ThreadSafeFileUtils error disk gone"));
    EXPECT_FALSE(log.contains("ThreadSafeFileUtils logic error disk gone"));

    // The lock was released: another thread gets it at once.
    auto next = std::async(std::launch::async, [this] { return files().getStringFromFile("digest/abc.txt"); });
    ASSERT_EQ(next.wait_for(kBound), std::future_status::ready);
    EXPECT_EQ(next.get(), "abc");
}

TEST_F(ThreadSafeFileUtilsTest, ACallFromInsideAnotherOnTheSameThreadDoesNotDeadlock) {
    // Runs on a worker so that the bounded wait can report an inner call that never gets the lock.
    auto nested = std::async(std::launch::async, [this] {
        // The outer call holds the lock while getStringFromFile asks for it again, so the lock has
        // to be re-entrant.
        return files().callLocked(std::string(), [this] { return files().getStringFromFile("digest/abc.txt"); });
    });
    ASSERT_EQ(nested.wait_for(kBound), std::future_status::ready);
    EXPECT_EQ(nested.get(), "abc");
}

TEST_F(ThreadSafeFileUtilsTest, ManyThreadsReadAndWriteAtOnce) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 40;
    // Made before the workers start, so they share an existing parent and each adds just its own
    // folder.
    ASSERT_TRUE(ZUBFileUtil::createDirectory("stress"));

    std::vector<std::future<int>> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.push_back(std::async(std::launch::async, [this, t] {
            // Each worker counts its own mismatches and returns the number; the main thread does
            // the asserting.
            int faults = 0;
            for (int round = 0; round < kRounds; ++round) {
                // Shared read-only files, read by every thread.
                if (files().getStringFromFile("digest/abc.txt") != "abc") ++faults;
                if (files().md5("digest/fox.txt") != "9e107d9d372bb6826bd81d3542a419d6") ++faults;
                if (!files().isImageExist("castle")) ++faults;
                // Each thread's own file in the writable directory.
                const std::string dir = "stress/t" + std::to_string(t);
                // Four names are reused in turn, so later rounds overwrite a file or make a
                // deleted one again.
                const std::string name = dir + "/r" + std::to_string(round % 4) + ".txt";
                const std::string body = "thread " + std::to_string(t) + " round " + std::to_string(round);
                if (!ZUBFileUtil::createDirectory(dir)) ++faults;
                if (!ZUBFileUtil::saveFile(name, body)) ++faults;
                if (ZUBFileUtil::getFile(name) != body) ++faults;
                // Deletes after rounds 1, 4, 7 and so on up to 37. Round 39 leaves a remainder of
                // 0 and is not deleted, and 39 % 4 = 3 makes its file r3.
                if (round % 3 == 1 && !ZUBFileUtil::deleteFile(name)) ++faults;
            }
            return faults;
        }));
    }
    for (auto& worker : workers) {
        ASSERT_EQ(worker.wait_for(kBound), std::future_status::ready);
        EXPECT_EQ(worker.get(), 0);
    }
    // The last round (39) wrote r3 and kept it.
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(ZUBFileUtil::getFile("stress/t" + std::to_string(t) + "/r3.txt"),
                  "thread " + std::to_string(t) + " round 39");
    }
}

}  // namespace

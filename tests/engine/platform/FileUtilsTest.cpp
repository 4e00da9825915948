/*
 * Checks how FileUtils looks up, reads, writes and watches files, using fixture files for lookups
 * and the writable folder for changes. The tests share one FileUtils instance, so search paths,
 * the notice setting and the read watch carry over from one call to the next. Engine::reset()
 * clears the search paths and the watch and removes the default writable folders, which several
 * tests use to see what survives. LogCapture shows which failures are reported as errors and which
 * only as notices.
 */
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "core/Engine.h"

using engine::FileUtils;

namespace {

// Must come out as an absolute path, since the tests also pass names built from it where the
// search paths are to be bypassed.
const std::string kSearch = std::string(KC_TEST_FIXTURES) + "/platform/search/";

FileUtils& files() { return FileUtils::getInstance(); }

// With the error code, a folder that cannot be opened gives an empty list instead of an exception,
// so an empty result does not prove that the folder exists. The order of names is unspecified;
// callers compare at most one.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

}  // namespace

TEST(FileUtilsSearchPaths, RelativeNamesResolveInOrderAndFrontInsertWins) {
    // One path is given without a final slash and one with it; both come back with exactly one.
    // both.txt exists in both folders with different contents, so what is read tells which folder
    // won.
    files().setSearchPaths({kSearch + "first", kSearch + "second/"});
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{kSearch + "first/", kSearch + "second/"}));

    EXPECT_EQ(files().getStringFromFile("both.txt"), "first");
    EXPECT_EQ(files().fullPathForFilename("both.txt"), kSearch + "first/both.txt");
    EXPECT_EQ(files().getStringFromFile("only_second.txt"), "only in second");
    EXPECT_EQ(files().getStringFromFile("sub/inner.txt"), "inner");

    // The true puts the path in front although the folder is already listed, so both.txt now comes
    // from second. Names found only in first still resolve.
    files().addSearchPath(kSearch + "second", true);
    EXPECT_EQ(files().getStringFromFile("both.txt"), "second");
    EXPECT_EQ(files().getStringFromFile("only_first.txt"), "only in first");
}

TEST(FileUtilsSearchPaths, FilesAndDirectoriesAreTellApart) {
    files().setSearchPaths({kSearch + "first", kSearch + "second"});
    EXPECT_TRUE(files().isDirectoryExist("sub"));
    EXPECT_FALSE(files().isFileExist("sub"));
    // Only second has sub, so the lookup passes over first and resolves directories as well as
    // files.
    EXPECT_EQ(files().fullPathForFilename("sub"), kSearch + "second/sub");
    EXPECT_TRUE(files().isFileExist("sub/inner.txt"));
    EXPECT_FALSE(files().isDirectoryExist("sub/inner.txt"));
    // Reading a directory gives nothing.
    EXPECT_EQ(files().getStringFromFile(kSearch + "second/sub"), "");
}

TEST(FileUtilsSearchPaths, AbsolutePathsBypassSearchPathsAndComeBackUnchanged) {
    const std::string present = kSearch + "second/both.txt";
    const std::string absent = kSearch + "nowhere/missing.txt";
    files().setSearchPaths({kSearch + "first"});
    EXPECT_EQ(files().fullPathForFilename(present), present);
    // An absolute name comes back even when nothing is there, unlike a relative one, which gives
    // an empty string. A non-empty result is therefore no proof of existence; isFileExist() is.
    EXPECT_EQ(files().fullPathForFilename(absent), absent);
    // The search path leads to the folder whose both.txt says "first", so reading "second" shows
    // that it was not consulted.
    EXPECT_EQ(files().getStringFromFile(present), "second");
    EXPECT_TRUE(files().isFileExist(present));
    EXPECT_FALSE(files().isFileExist(absent));
}

TEST(FileUtilsSearchPaths, ResetLeavesNoSearchPathsSoRelativeNamesAreNotFound) {
    files().setSearchPaths({kSearch + "first"});
    ASSERT_TRUE(files().isFileExist("both.txt"));
    engine::Engine::reset();
    EXPECT_TRUE(files().getSearchPaths().empty());
    EXPECT_FALSE(files().isFileExist("both.txt"));
    EXPECT_EQ(files().fullPathForFilename("both.txt"), "");
}

TEST(FileUtilsMissing, EveryReaderGivesEmptyAndNoticesOnlyWhenOn) {
    files().setSearchPaths({kSearch + "first"});
    struct Reader {
        const char* name;
        bool (*readsEmpty)(const std::string&);
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Reader.
    const Reader readers[] = {
        {"string", [](const std::string& n) { return files().getStringFromFile(n).empty(); }},
        {"data", [](const std::string& n) { return files().getDataFromFile(n).empty(); }},
        {"value map", [](const std::string& n) { return files().getValueMapFromFile(n).empty(); }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        for (bool noticesOn : {false, true}) {
            files().setFileNotFoundNoticesEnabled(noticesOn);
            // A new capture for each round, made after the setting is changed, so a notice from an
            // earlier round cannot satisfy this one. A missing file is never counted as an error,
            // whether notices are on or off.
            LogCapture log;
            EXPECT_TRUE(reader.readsEmpty("nothing.txt"));
            EXPECT_TRUE(reader.readsEmpty(""));
            EXPECT_EQ(log.contains("file not found: nothing.txt"), noticesOn);
            EXPECT_EQ(log.errorCount(), 0u);
        }
    }
    EXPECT_FALSE(files().isFileExist("nothing.txt"));
    EXPECT_FALSE(files().isDirectoryExist("nothing"));
    EXPECT_EQ(files().fullPathForFilename("nothing.txt"), "");
    EXPECT_EQ(files().fullPathForFilename(""), "");
}

TEST(FileUtilsWritable, DefaultFolderExistsEndsWithSlashAndIsFreshAfterReset) {
    const std::string first = files().getWritablePath();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), '/');
    EXPECT_TRUE(files().isDirectoryExist(first));
    EXPECT_EQ(files().getWritablePath(), first);
    // Leaves a file behind so that the reset has to remove a folder that is not empty.
    ASSERT_TRUE(files().writeStringToFile("x", first + "left.txt"));

    engine::Engine::reset();
    const std::string second = files().getWritablePath();
    EXPECT_NE(second, first);
    EXPECT_FALSE(files().isDirectoryExist(first));
    EXPECT_TRUE(namesIn(second).empty());
}

TEST(FileUtilsWritable, SetPathIsCreatedOnDemandAndEmptyGoesBackToDefault) {
    const std::string base = files().getWritablePath();
    files().setWritablePath(base + "a/b");
    // The folder is looked for only after getWritablePath() has been called, so the test does not
    // fix which of the two calls creates it. The final slash is added here as it is for search
    // paths.
    EXPECT_EQ(files().getWritablePath(), base + "a/b/");
    EXPECT_TRUE(files().isDirectoryExist(base + "a/b"));

    files().setWritablePath("");
    const std::string fresh = files().getWritablePath();
    EXPECT_NE(fresh, base + "a/b/");
    EXPECT_TRUE(files().isDirectoryExist(fresh));

    // Both default folders go with the reset.
    engine::Engine::reset();
    EXPECT_FALSE(files().isDirectoryExist(base));
    EXPECT_FALSE(files().isDirectoryExist(fresh));
}

TEST(FileUtilsWritable, CreateDirectoryMakesParentsAndRemoveFileTakesOnlyFiles) {
    const std::string base = files().getWritablePath();
    EXPECT_TRUE(files().createDirectory(base + "x/y/z"));
    // Creating a folder that already exists counts as success, with or without the final slash.
    EXPECT_TRUE(files().createDirectory(base + "x/y/z/"));
    EXPECT_TRUE(files().isDirectoryExist(base + "x/y/z"));

    ASSERT_TRUE(files().writeStringToFile("data", base + "x/file"));
    // A file stands where a parent folder would be needed, so this fails. The checks depend on
    // their order: the file must still exist here, and its second removal below must fail because
    // the first one worked.
    EXPECT_FALSE(files().createDirectory(base + "x/file/under"));
    EXPECT_FALSE(files().removeFile(base + "x/y"));
    EXPECT_TRUE(files().removeFile(base + "x/file"));
    EXPECT_FALSE(files().removeFile(base + "x/file"));
    EXPECT_FALSE(files().isFileExist(base + "x/file"));
}

TEST(FileUtilsWrite, WritesWholeBytesLeavesNoTempFileAndFailsCleanly) {
    const std::string base = files().getWritablePath();
    // The length of 5 keeps the bytes after the NUL. The NUL, the 0xff and the newline would each
    // show up a reader or writer that treats the content as text.
    const std::string bytes("a\0b\xff\n", 5);
    ASSERT_TRUE(files().writeStringToFile(bytes, base + "f.bin"));
    EXPECT_EQ(files().getStringFromFile(base + "f.bin"), bytes);
    ASSERT_TRUE(files().writeDataToFile({1, 2, 3}, base + "f.bin"));
    EXPECT_EQ(files().getDataFromFile(base + "f.bin"), (std::vector<unsigned char>{1, 2, 3}));
    // Comparing the whole listing, not just looking for f.bin, is what would reveal a temporary
    // file left beside it.
    EXPECT_EQ(namesIn(base), std::vector<std::string>{"f.bin"});

    LogCapture log;
    // Writing does not create missing parent folders. This failure and the empty name below log
    // one error each, which makes the 2 that is expected.
    EXPECT_FALSE(files().writeStringToFile("x", base + "no/such/folder/f.txt"));
    EXPECT_FALSE(files().writeStringToFile("x", ""));
    EXPECT_EQ(log.errorCount(), 2u);
    EXPECT_EQ(namesIn(base), std::vector<std::string>{"f.bin"});
}

// A launcher killed while renaming a download leaves "<file>.tmp.<pid>.<n>";
// the next run's first write into that folder removes what writers that are
// gone left, and leaves what a live process (this one included) may still be
// writing and every other name.
TEST(FileUtilsWrite, TheFirstWriteIntoAFolderRemovesUnfinishedWritesOfWritersGone) {
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    // _exit() ends the child at once, without running the exit handlers or flushing the buffers it
    // copied from the test process.
    if (gone == 0) ::_exit(0);
    // Until it is waited for, an ended child still holds its pid and would look like a live
    // writer.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string folder = files().getWritablePath() + "lang/";
    // The folder and the leftovers are made without FileUtils, so that the write further down is
    // its first into this folder.
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    struct Case {
        std::string name;
        bool removed;
    };
    // Leftovers of the ended child go, whichever file they belong to and even if its name has
    // dots. Those with the pid of the parent or of this process stay, as both are alive. The rest
    // do not fit the pattern: no pid, a last part that is not a number, nothing before ".tmp.", or
    // no such suffix at all.
    const std::vector<Case> cases = {
        {"pack-en.properties.tmp." + std::to_string(gone) + ".13", true},
        {"a.b.png.tmp." + std::to_string(gone) + ".1", true},
        {"pack-de.properties.tmp." + std::to_string(::getppid()) + ".2", false},
        {"pack-fr.properties.tmp." + std::to_string(::getpid()) + ".3", false},
        {"pack-it.properties.tmp.notes", false},
        {"pack-it.properties.tmp." + std::to_string(gone) + ".x1", false},
        {".tmp." + std::to_string(gone) + ".4", false},
        {"pack-it.properties", false},
    };
    for (const Case& c : cases) std::ofstream(folder + c.name) << "half";

    ASSERT_TRUE(files().writeStringToFile("whole", folder + "pack-en.properties"));
    for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(folder + c.name), !c.removed) << c.name;
    EXPECT_EQ(files().getStringFromFile(folder + "pack-en.properties"), "whole");
}

// The reason a folder cannot be made is the one its making gave, not what the
// look at it afterwards found.
TEST(FileUtilsWritable, AFolderThatCannotBeMadeIsReportedForItsOwnReason) {
    std::error_code ec;
    if (!std::filesystem::is_directory("/sys", ec)) GTEST_SKIP() << "no /sys";
    // Two missing levels: making the first is refused by /sys, and a later look at the path would
    // find only that nothing is there. That second reason, the ENOENT text, must not appear in the
    // log.
    const std::string folder = "/sys/kc-no-folder-here/sub";
    LogCapture log;
    EXPECT_FALSE(files().createDirectory(folder));
    EXPECT_FALSE(std::filesystem::exists("/sys/kc-no-folder-here", ec));
    ASSERT_EQ(log.errorCount(), 1u);
    EXPECT_TRUE(log.contains("cannot create directory /sys/kc-no-folder-here: ")) << log.errorLines();
    EXPECT_FALSE(log.contains(std::strerror(ENOENT))) << log.errorLines();
}

// Readers on other threads see the old whole file or the new one, never a mix.
TEST(FileUtilsWrite, ConcurrentReadersNeverSeeAPartialFile) {
    const std::string path = files().getWritablePath() + "shared.txt";
    // The two contents differ in both letter and length, so a cut-off file or a mixture equals
    // neither.
    const std::string a(256 * 1024, 'a');
    const std::string b(128 * 1024, 'b');
    ASSERT_TRUE(files().writeStringToFile(a, path));

    std::atomic<bool> writing{true};
    std::atomic<int> bad{0};
    std::atomic<int> reads{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            // At least a few reads per reader, even when the writer is quick.
            for (int i = 0; writing.load() || i < 20; ++i) {
                std::string got = files().getStringFromFile(path);
                if (got != a && got != b) ++bad;
                // Changes the search paths while other threads look names up in them. The
                // remainder keeps it to three different names, however long the loop runs.
                files().addSearchPath("/nonexistent-" + std::to_string(i % 3));
                files().isFileExist("both.txt");
                ++reads;
            }
        });
    }
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(files().writeStringToFile(i % 2 ? a : b, path));
    // Must come before the joins, since the readers go on for as long as this is true.
    writing = false;
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(bad.load(), 0);
    // Three readers with at least 20 reads each make 60.
    EXPECT_GE(reads.load(), 60);
}

TEST(FileUtilsReadWatch, EveryWholeFileReadIsSeenBeforeTheFileIsLookedUpUntilTheWatchGoes) {
    const std::string folder = files().getWritablePath() + "watched/";
    ASSERT_TRUE(files().createDirectory(folder));
    ASSERT_TRUE(files().writeStringToFile("old", folder + "a.txt"));
    files().setSearchPaths({folder});
    std::vector<std::string> seen;
    // The watch is given the name as the caller wrote it, not a resolved path. It writes through
    // FileUtils itself, and that write is not reported: seen ends up with the three reads only.
    files().setReadWatch([&](const std::string& name) {
        seen.push_back(name);
        // The read that follows finds what the watch left.
        if (name == "a.txt") files().writeStringToFile("new", folder + "a.txt");
    });
    EXPECT_EQ(files().getStringFromFile("a.txt"), "new");
    EXPECT_TRUE(files().getDataFromFile("missing.bin").empty());
    files().getValueMapFromFile("a.plist");
    EXPECT_EQ(seen, (std::vector<std::string>{"a.txt", "missing.bin", "a.plist"}));

    files().setReadWatch(nullptr);
    files().getStringFromFile("a.txt");
    // This watch is never called, because the reset removes it before the next read. That read
    // uses the full path as the search paths are cleared too; its result does not matter, only
    // that seen stays at 3.
    files().setReadWatch([&](const std::string& name) { seen.push_back(name); });
    engine::Engine::reset();
    files().getStringFromFile(folder + "a.txt");
    EXPECT_EQ(seen.size(), 3u) << "none without a watch, none after the reset";
}

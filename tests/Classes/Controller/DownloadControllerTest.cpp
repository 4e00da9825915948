/*
 * Drives the download controller against a scripted transport and watches three results: the
 * requests sent, the files stored in the writable folder and the events posted. A test sets its
 * replies, asks for a file or a group, and then runs frames until the task or group has left the
 * controller, because answers are handled in later frames. The cases cover joining of equal
 * requests, retries, groups, stall time-outs, refused names, failed saves, and the rule that tells
 * whether a stored file is current. Clock, observers and the list of posts come from the shared
 * fixture, and posts add up within a test.
 */
#include "Controller/DownloadController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Constants/DownloadConstants.h"
#include "Controller/DownloadTask.h"
#include "Controller/DownloadTaskGroup.h"
#include "Controller/ImageDownloadController.h"
#include "DownloadTestFixture.h"
#include "LogCapture.h"
#include "ServerFileList.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/Security/MD5Util.h"
#include "core/Engine.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "WriteLeftovers.h"

namespace {

const std::string kFile = "image/a.png";
// Fourteen bytes, above the ten a body needs to be accepted, so it stands for a good file
// throughout.
const std::string kBody = "0123456789-png";

class DownloadControllerTest : public DownloadTestFixture {
protected:
    DownloadController* downloads() { return DownloadController::getInstance(); }

    // Gives an empty list when the event carries no names, so a missing key shows up as a failed
    // comparison and not as an exception.
    std::vector<std::string> fileNamesOf(const Posted& p) {
        std::vector<std::string> names;
        auto found = p.payload.find(DOWNLOAD_KEY_FILE_NAMES);
        if (found == p.payload.end()) return names;
        for (const engine::Value& v : found->second.asValueVector()) names.push_back(v.asString());
        return names;
    }
};

TEST_F(DownloadControllerTest, JoinedRequestsMakeOneRequestAndPostEveryNameOnce) {
    observe("ev_a");
    observe("ev_b");
    // The reply is in place before the first request, since the controller sends it as soon as it
    // is asked.
    transport->setReply(url(kFile), ok(kBody));

    // All three calls come before a frame has run, so the later two meet a running task and get
    // the same one back. "ev_a" is asked for twice and must still be posted once.
    auto first = downloads()->downloadFile(kFile, "ev_a");
    auto second = downloads()->downloadFile(kFile, "ev_b");
    auto third = downloads()->downloadFile(kFile, "ev_a");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, third);

    ASSERT_TRUE(runUntil([&] { return posted.size() >= 2; }));
    // The wait ends as soon as two posts are there; the extra frames give a surplus post or
    // request time to appear.
    run(3);
    EXPECT_EQ(requestsTo(kFile), 1u);
    EXPECT_EQ(postedCount("ev_a"), 1);
    EXPECT_EQ(postedCount("ev_b"), 1);
    for (const Posted& p : posted) EXPECT_EQ(p.payload.at(DOWNLOAD_KEY_ID).asString(), kFile);
    EXPECT_EQ(ZUBFileUtil::getFile(kFile), kBody);
    EXPECT_TRUE(writeLeftovers(engine::FileUtils::getInstance().getWritablePath()).empty());
    // The digest and its time are recorded along with the file, since the freshness rule judges a
    // stored file by them later.
    EXPECT_EQ(LocalDataManager::getInstance()->getClientMD5(kFile), md5_hex(kBody));
    EXPECT_GT(LocalDataManager::getInstance()->getClientMD5Time(kFile), 0);
    EXPECT_FALSE(downloads()->getTask(kFile));
}

TEST_F(DownloadControllerTest, RequestCarriesTagTimeoutsAndJoinedAddress) {
    transport->setReply(url(kFile), ok(kBody));
    downloads()->downloadFile(kFile, "ev");
    auto requests = transport->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, "http://cfg.test/res/image/a.png");
    EXPECT_EQ(requests[0].tag, kFile);
    // A single file is recognised by its tag, and the headers stay empty; in a group's requests
    // they carry the group's id.
    EXPECT_TRUE(requests[0].headers.empty());
    // The time-outs are set on the shared client and not on the request, so they are read back
    // from there.
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForConnect(), 2);
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 10);
}

TEST_F(DownloadControllerTest, AddressJoinsWithOneSlash) {
    struct Case {
        std::string base, name, expected;
    };
    // A doubled slash at the joint or inside the name becomes one, while one inside the base is
    // kept. With an empty base the name just gets a slash put before it and nothing is collapsed,
    // so "/image//a.png" comes out as "//image//a.png".
    const std::vector<Case> cases = {
        {"http://cfg.test/res/", "image/a.png", "http://cfg.test/res/image/a.png"},
        {"http://cfg.test/res", "image/a.png", "http://cfg.test/res/image/a.png"},
        {"http://cfg.test/res/", "/image/a.png", "http://cfg.test/res/image/a.png"},
        {"http://cfg.test/res/", "image//a.png", "http://cfg.test/res/image/a.png"},
        {"", "image/a.png", "/image/a.png"},
        {"", "/image//a.png", "//image//a.png"},
        {"http://cfg.test//res/", "image/a.png", "http://cfg.test//res/image/a.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(DownloadTask::buildUrl(c.base, c.name), c.expected) << c.base << c.name;
}

TEST_F(DownloadControllerTest, AttemptsAndBodySizes) {
    struct Case {
        std::string file;
        std::string body;
        bool transportFails;
        std::size_t attempts;
        bool stored;
    };
    // Nine bytes are refused and ten accepted. An image gets three attempts, whether the transport
    // fails or the body is too short; a language file gets one.
    const std::vector<Case> cases = {
        {"image/nine.png", "123456789", false, 3, false},
        {"image/ten.png", "1234567890", false, 1, true},
        {"image/refused.png", "", true, 3, false},
        {"lang/pack-xx.properties", "123456789", false, 1, false},
        {"lang/pack-yy.properties", "", true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The file name doubles as the event name, so each row counts its own posts although the
        // list of posts grows over the whole loop.
        observe(c.file);
        transport->setReply(url(c.file), c.transportFails ? refused() : ok(c.body));
        auto task = downloads()->downloadFile(c.file, c.file);
        ASSERT_TRUE(task);
        // A task leaves the controller on success and on final failure alike, so this wait fits
        // all the rows.
        ASSERT_TRUE(runUntil([&] { return !downloads()->getTask(c.file); }));
        run(3);
        EXPECT_EQ(requestsTo(c.file), c.attempts);
        // The attempts include the first request and the retries do not: three requests are two
        // retries.
        EXPECT_EQ(task->getRetryTimes(), static_cast<int>(c.attempts) - 1);
        EXPECT_EQ(ZUBFileUtil::isFileExist(c.file), c.stored);
        EXPECT_EQ(postedCount(c.file), c.stored ? 1 : 0);
    }
}

TEST_F(DownloadControllerTest, RetriedDownloadSucceedsAfterFailures) {
    observe("ev");
    // Added replies are used up one by one before the standing reply set below takes over. The
    // order is a refusal, a body of five bytes and then the good one, which arrives on the third
    // and last attempt.
    transport->addReply(url(kFile), refused());
    transport->addReply(url(kFile), ok("short"));
    transport->setReply(url(kFile), ok(kBody));
    downloads()->downloadFile(kFile, "ev");
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }));
    EXPECT_EQ(requestsTo(kFile), 3u);
    EXPECT_EQ(ZUBFileUtil::getFile(kFile), kBody);
}

TEST_F(DownloadControllerTest, FileFailedForGoodIsRequestedAfresh) {
    observe("ev");
    transport->setReply(url(kFile), refused());
    downloads()->downloadFile(kFile, "ev");
    ASSERT_TRUE(runUntil([&] { return !downloads()->getTask(kFile); }));
    EXPECT_EQ(requestsTo(kFile), 3u);
    // The failed task must be gone from the map; a new request would otherwise join it and wait
    // for an answer that never comes.
    EXPECT_EQ(downloads()->getTaskCount(), 0u);

    transport->setReply(url(kFile), ok(kBody));
    auto again = downloads()->downloadFile(kFile, "ev");
    ASSERT_TRUE(again);
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }));
    // The count runs on from before: three failed attempts and one good one.
    EXPECT_EQ(requestsTo(kFile), 4u);
}

TEST_F(DownloadControllerTest, AFileThatFailsIsLoggedOnceByNameUntilItArrives) {
    LogCapture log;
    // Counts the error lines that begin with the name, so failures of two files can be told apart
    // in one log.
    const auto errorsAbout = [&](const std::string& name) {
        std::size_t n = 0;
        for (const std::string& line : log.lines()) n += line.find("error: " + name) != std::string::npos;
        return n;
    };
    // An assertion inside a lambda leaves the lambda alone, not the test. The calls are therefore
    // wrapped in ASSERT_NO_FATAL_FAILURE, which ends the test when one fails.
    const auto fetch = [&](const std::string& name) {
        ASSERT_TRUE(downloads()->downloadFile(name, "ev"));
        ASSERT_TRUE(runUntil([&] { return !downloads()->getTask(name); }));
    };
    observe("ev");
    transport->setReply(url(kFile), refused());
    transport->setReply(url("image/b.png"), refused());
    // Asked again and again, as a screen that refreshes asks: one line for all the attempts.
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(fetch(kFile));
    // Three rounds of three attempts each, so the single log line below does not come from fewer
    // requests.
    EXPECT_EQ(requestsTo(kFile), 9u);
    EXPECT_EQ(errorsAbout(kFile), 1u);
    // A group fails the same name without a second line; another name has its own.
    auto group = downloads()->downloadFiles("pair", {kFile, "image/b.png"}, "group");
    ASSERT_TRUE(group);
    ASSERT_TRUE(runUntil([&] { return !downloads()->getGroup("pair"); }));
    EXPECT_EQ(errorsAbout(kFile), 1u);
    EXPECT_EQ(errorsAbout("image/b.png"), 1u);
    // Once the file arrived, a later failure is news again.
    transport->setReply(url(kFile), ok(kBody));
    ASSERT_NO_FATAL_FAILURE(fetch(kFile));
    // The fetch ends when the task is gone; the post is awaited apart from that, as the sign that
    // the file did arrive.
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }));
    transport->setReply(url(kFile), refused());
    ASSERT_NO_FATAL_FAILURE(fetch(kFile));
    // One line from before the arrival and one after it. The success in between cleared the name,
    // so the new failure is reported again.
    EXPECT_EQ(errorsAbout(kFile), 2u);
}

TEST_F(DownloadControllerTest, GroupIdSortsNamesWithTrailingSeparator) {
    // The names are sorted first, so the same set gives the same id in whatever order it is
    // listed. Each name is followed by the separator, the last one too.
    EXPECT_EQ(DownloadTaskGroup::getId({"image/b.png", "image/a.png"}), "image/a.png_image/b.png_");
    EXPECT_EQ(DownloadTaskGroup::getId({"image/a.png"}), "image/a.png_");
}

TEST_F(DownloadControllerTest, GroupJoinedRetriedAndFinished) {
    observe("group_ev");
    observe("other_ev");
    const std::vector<std::string> files = {"image/b.png", "image/a.png"};
    // The first file fails once and then succeeds, so the group has to wait for a retry while its
    // other file is already done.
    transport->addReply(url("image/a.png"), refused());
    transport->setReply(url("image/a.png"), ok("aaaaaaaaaaaa"));
    transport->setReply(url("image/b.png"), ok("bbbbbbbbbbbb"));

    auto group = downloads()->downloadFiles(files, "group_ev");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getId(), "image/a.png_image/b.png_");
    // The same set in another order is the running group; its event name stays the first caller's.
    EXPECT_EQ(downloads()->downloadFiles({"image/a.png", "image/b.png"}, "other_ev"), group);
    // Two files and two calls, but two requests: the second call joined the running group and sent
    // nothing.
    EXPECT_EQ(transport->requestCount(), 2u);
    // The group's id travels as the one header, and a response is led back to its group by it.
    for (const auto& r : transport->requests()) EXPECT_EQ(r.headers, std::vector<std::string>{group->getId()});
    // Group tasks never enter the single-file map.
    EXPECT_EQ(downloads()->getTaskCount(), 0u);

    ASSERT_TRUE(runUntil([&] { return postedCount("group_ev") == 1; }));
    run(3);
    EXPECT_EQ(postedCount("group_ev"), 1);
    EXPECT_EQ(postedCount("other_ev"), 0);
    EXPECT_EQ(requestsTo("image/a.png"), 2u);
    EXPECT_EQ(posted[0].payload.at(DOWNLOAD_KEY_ID).asString(), group->getId());
    // The payload lists the names in the caller's order, b before a, although the id is made from
    // the sorted ones.
    EXPECT_EQ(fileNamesOf(posted[0]), files);
    // The test's own pointer keeps the group readable after the controller has let it go.
    EXPECT_EQ(group->getCompletedFiles().size(), 2u);
    EXPECT_FALSE(downloads()->getGroup(group->getId()));
    EXPECT_EQ(ZUBFileUtil::getFile("image/a.png"), "aaaaaaaaaaaa");
}

TEST_F(DownloadControllerTest, GroupWithAFailedFilePostsOnceWithAllNames) {
    observe("ev");
    transport->setReply(url("image/a.png"), ok("aaaaaaaaaaaa"));
    transport->setReply(url("image/b.png"), refused());
    auto group = downloads()->downloadFiles("gift", {"image/a.png", "image/b.png"}, "ev");
    ASSERT_TRUE(group);
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }));
    run(3);
    EXPECT_EQ(postedCount("ev"), 1);
    EXPECT_EQ(requestsTo("image/b.png"), 3u);
    EXPECT_EQ(posted[0].payload.at(DOWNLOAD_KEY_ID).asString(), "gift");
    // The event names the failed file too, so its listeners cannot tell from the payload which
    // files arrived. The group object keeps the two sets apart.
    EXPECT_EQ(fileNamesOf(posted[0]), (std::vector<std::string>{"image/a.png", "image/b.png"}));
    EXPECT_EQ(group->getFailedFiles().count("image/b.png"), 1u);
}

TEST_F(DownloadControllerTest, GroupWithARepeatedNameFetchesItOnceAndEndsWithoutWaiting) {
    observe("ev");
    transport->setReply(url("image/a.png"), ok("aaaaaaaaaaaa"));
    transport->setReply(url("image/b.png"), ok("bbbbbbbbbbbb"));
    // Three names but two different files. A group that waited for three arrivals would end by the
    // stall time-out alone, hence the short limit on the wait below.
    const std::vector<std::string> files = {"image/a.png", "image/b.png", "image/a.png"};
    auto group = downloads()->downloadFiles("repeated", files, "ev");
    ASSERT_TRUE(group);
    // Well before the stall time-out.
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }, 60));
    EXPECT_EQ(requestsTo("image/a.png"), 1u);
    // The repetition is dropped for the requests but kept in the payload, which gives back the
    // list as it was asked for.
    EXPECT_EQ(fileNamesOf(posted[0]), files);
    EXPECT_FALSE(downloads()->getGroup("repeated"));
}

// An empty file name, an empty list and an empty group id each give null before a request is made,
// so callers have to test the result.
TEST_F(DownloadControllerTest, EmptyArgumentsGiveNull) {
    EXPECT_FALSE(downloads()->downloadFile("", "ev"));
    EXPECT_FALSE(downloads()->downloadFiles(std::vector<std::string>{}, "ev"));
    EXPECT_FALSE(downloads()->downloadFiles("", {"image/a.png"}, "ev"));
    EXPECT_FALSE(downloads()->downloadFiles("id", {}, "ev"));
    EXPECT_EQ(transport->requestCount(), 0u);
}

TEST_F(DownloadControllerTest, NamesLeavingTheWritableFolderAreRefused) {
    LogCapture log;
    observe("ev");
    // The names climb out at the start, from within a folder, as a bare "..", and with
    // backslashes, which count as separators here.
    for (const char* name : {"../escape.png", "image/../../escape.png", "..", "image/..\\..\\x.png"}) {
        EXPECT_FALSE(downloads()->downloadFile(name, "ev")) << name;
    }
    // With all its names refused there is nothing left to fetch, so no group is made.
    EXPECT_FALSE(downloads()->downloadFiles({"../a.png", "csb/../../b.csb"}, "ev"));
    EXPECT_EQ(transport->requestCount(), 0u);

    transport->setReply(url("image/a.png"), ok("aaaaaaaaaaaa"));
    // A refused name is dropped and the rest of the group goes on. The group's own list no longer
    // holds it, so it neither delays the end nor counts as failed.
    auto group = downloads()->downloadFiles("mixed", {"../a.png", "image/a.png"}, "ev");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getFileNames(), std::vector<std::string>{"image/a.png"});
    EXPECT_EQ(transport->requestCount(), 1u);
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }));
    EXPECT_TRUE(log.contains("DownloadController refused file name: ../a.png"));

    // Storing checks the name again.
    EXPECT_FALSE(DownloadTask::storeFile("../outside.png", std::vector<char>(12, 'x')));
}

TEST_F(DownloadControllerTest, NamesFromTheServerHoldingANulAreRefused) {
    // Cut at the NUL, these would fetch "image/a.png" and "lang/x".
    const engine::Value names =
        RapidJSONUtil::getValueFromJsonString(R"(["image/a.png\u0000/../../x", "lang/x\u0000.properties"])");
    // Makes sure the text was parsed into a list. The raw literal leaves the escape to the JSON
    // parser, which turns it into a real NUL inside the strings.
    ASSERT_EQ(names.getType(), engine::Value::Type::VECTOR);
    // The shortened name has a good reply waiting, so a name cut at the NUL would be fetched and
    // stored, and the last check would notice it.
    transport->setReply(url("image/a.png"), ok("aaaaaaaaaaaa"));
    std::vector<std::string> fileNames;
    for (const engine::Value& name : names.asValueVector()) {
        fileNames.push_back(name.asString());
        EXPECT_FALSE(downloads()->downloadFile(name.asString(), "ev"));
    }
    EXPECT_FALSE(downloads()->downloadFiles(fileNames, "ev"));
    EXPECT_EQ(transport->requestCount(), 0u);
    // Storing refuses such a name as well, for a caller that does not come through the controller.
    EXPECT_FALSE(DownloadTask::storeFile(fileNames[0], std::vector<char>(12, 'x')));
    EXPECT_FALSE(ZUBFileUtil::isFileExist("image/a.png"));
}

TEST_F(DownloadControllerTest, GroupWhoseLastFileNeverArrivesEndsByTimeOut) {
    LogCapture log;
    observe("ev");
    transport->setReply(url("image/a.png"), ok("aaaaaaaaaaaa"));
    engine::HttpTransportReply never = ok("bbbbbbbbbbbb");
    // A delay in seconds far beyond any run of the test, so the reply stays out without being an
    // error.
    never.delay = 1e7;
    transport->setReply(url("image/b.png"), never);
    auto group = downloads()->downloadFiles({"image/a.png", "image/b.png"}, "ev");
    ASSERT_TRUE(group);

    // Frames of one second each: the run stops two seconds short of the limit, where the group
    // must still be waiting.
    run(DOWNLOAD_STALL_SECONDS - 2, 1.0f);
    EXPECT_EQ(postedCount("ev"), 0);
    EXPECT_TRUE(downloads()->getGroup(group->getId()));
    // At most ten more seconds are allowed, so the group must end near the limit and not at some
    // later time.
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }, 10, 1.0f));
    run(5, 1.0f);
    EXPECT_EQ(postedCount("ev"), 1);
    EXPECT_EQ(fileNamesOf(posted[0]), (std::vector<std::string>{"image/a.png", "image/b.png"}));
    // When the time runs out the missing file counts as failed, while the one that had arrived
    // keeps its place among the completed.
    EXPECT_EQ(group->getFailedFiles().count("image/b.png"), 1u);
    EXPECT_EQ(group->getCompletedFiles().count("image/a.png"), 1u);
    EXPECT_FALSE(downloads()->getGroup(group->getId()));
    EXPECT_TRUE(log.contains("DownloadTaskGroup download timed out"));

    // A new request for the same set starts a new group.
    transport->setReply(url("image/b.png"), ok("bbbbbbbbbbbb"));
    auto again = downloads()->downloadFiles({"image/a.png", "image/b.png"}, "ev");
    ASSERT_TRUE(again);
    // The old group is still alive through the test's pointer, so a different address shows that
    // the request did not join it.
    EXPECT_NE(again, group);
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 2; }));
}

TEST_F(DownloadControllerTest, AChangeOfTheDevicesClockNeitherEndsNorHoldsTheStallTimeOut) {
    observe("ev");
    // One hour back and one day ahead. Measured by the device's clock, the first would hold the
    // time-out off for an hour and the second would end the wait at once.
    for (const int64_t shift : {int64_t{-3600} * 1000, int64_t{86400} * 1000}) {
        SCOPED_TRACE(shift);
        // Posts add up, and the checks for 0 and 1 below need the count to begin anew for each
        // shift.
        posted.clear();
        engine::HttpTransportReply never = ok("bbbbbbbbbbbb");
        never.delay = 1e7;
        transport->setReply(url("image/b.png"), never);
        transport->setReply(url(kFile), never);
        auto group = downloads()->downloadFiles({"image/b.png"}, "ev");
        ASSERT_TRUE(group);
        downloads()->downloadFile(kFile, "ev");
        run(5, 1.0f);
        engine::Clock::setMillis(engine::Clock::nowMillis() + shift);
        // Five seconds before the shift and the limit less seven after it make the limit less two,
        // so both downloads must still be waiting although the clock has jumped.
        run(DOWNLOAD_STALL_SECONDS - 7, 1.0f);
        EXPECT_EQ(postedCount("ev"), 0);
        EXPECT_TRUE(downloads()->getGroup(group->getId()));
        EXPECT_TRUE(downloads()->getTask(kFile));
        // The group posts when it gives up and the single file does not, so the one is awaited by
        // its event and the other by its task being gone.
        ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1 && !downloads()->getTask(kFile); }, 10, 1.0f));
    }
}

TEST_F(DownloadControllerTest, SingleFileThatNeverArrivesIsDropped) {
    observe("ev");
    engine::HttpTransportReply never = ok(kBody);
    never.delay = 1e7;
    transport->setReply(url(kFile), never);
    downloads()->downloadFile(kFile, "ev");
    ASSERT_TRUE(runUntil([&] { return !downloads()->getTask(kFile); }, DOWNLOAD_STALL_SECONDS + 5, 1.0f));
    // A single file that stalls ends silently, unlike a group, so its listeners hear nothing until
    // it is asked for again and arrives.
    EXPECT_EQ(postedCount("ev"), 0);

    transport->setReply(url(kFile), ok(kBody));
    ASSERT_TRUE(downloads()->downloadFile(kFile, "ev"));
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }));
}

TEST_F(DownloadControllerTest, FreshnessRule) {
    // Before any list every present file is current, recorded or not.
    store(kFile, kBody);
    // Saved directly, without the digest record that a download leaves. Such a file is current as
    // long as there is no list, and not once there is one.
    ASSERT_TRUE(ZUBFileUtil::saveFile("image/unrecorded.png", kBody));
    EXPECT_TRUE(downloads()->isFileMD5Valid(kFile));
    EXPECT_TRUE(downloads()->isFileDownloaded(kFile));
    EXPECT_TRUE(downloads()->isFileDownloaded("image/unrecorded.png"));
    EXPECT_FALSE(downloads()->isFileDownloaded("image/missing.png"));

    // Each case's file against the list that arrives with it.
    enum Record { BeforeTheList, AtTheListsReading, AfterTheList };
    struct Case {
        const char* file;
        Record record;
        // The file's entry in the list; null for none.
        const char* entry;
        bool valid;
    };
    // Kept in a named string because the table stores a pointer into it; a temporary would be gone
    // before the loop reads it.
    const std::string digest = md5_hex(kBody);
    const Case cases[] = {
        {"image/unlisted.png", BeforeTheList, nullptr, true},
        {"image/kept.png", BeforeTheList, digest.c_str(), true},
        // A changed file loses its record when the list arrives.
        {"image/changed.png", BeforeTheList, "changed", false},
        {"image/newer.png", AfterTheList, "changed", true},
        {"image/empty.png", AtTheListsReading, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.record == BeforeTheList) store(c.file, kBody);
        // One entry for another file is put into the list in all the rows, so a row without an
        // entry of its own still meets a list that is not empty.
        engine::ValueMap list{{"image/other.png", engine::Value("x")}};
        if (c.entry != nullptr) list[c.file] = engine::Value(c.entry);
        ASSERT_TRUE(server_file_list::arrive(*transport, kBase, list));
        // The step of one second makes the file's record later than the list. The row stored at
        // the list's own reading leaves the clock alone.
        if (c.record == AfterTheList) engine::Clock::advance(1000);
        if (c.record != BeforeTheList) store(c.file, kBody);
        if (c.record == AtTheListsReading) {
            // The row means something only if both times are the same, so that is made sure before
            // the rule is asked. A file recorded at that very moment is still current.
            ASSERT_EQ(LocalDataManager::getInstance()->getClientMD5Time(c.file),
                      LoadingController::getInstance()->getServerMd5Time());
        }
        EXPECT_EQ(downloads()->isFileMD5Valid(c.file), c.valid);
        EXPECT_EQ(downloads()->isFileDownloaded(c.file), c.valid);
    }

    // A present file never recorded is not current once a list exists.
    EXPECT_FALSE(downloads()->isFileDownloaded("image/unrecorded.png"));
    EXPECT_FALSE(downloads()->isFileDownloaded("image/missing.png"));
}

// Being there is not enough for a property list: the empty file exists but yields no values and
// counts as missing, so a broken download can be noticed and replaced.
TEST_F(DownloadControllerTest, PropertyListPresence) {
    ASSERT_TRUE(ZUBFileUtil::saveFile("csb/empty0.plist", ""));
    ASSERT_TRUE(ZUBFileUtil::saveFile(
        "csb/full0.plist",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>k</key><string>v</string>"
        "</dict></plist>"));
    EXPECT_FALSE(downloads()->isFileExistAsValueMap("csb/empty0.plist"));
    EXPECT_TRUE(downloads()->isFileExistAsValueMap("csb/full0.plist"));
    EXPECT_FALSE(downloads()->isFileExistAsValueMap("csb/missing0.plist"));
}

TEST_F(DownloadControllerTest, LanguageFileIsLoadedIntoTheTextStore) {
    observe("ev");
    const std::string file = "lang/pack-en.properties";
    transport->setReply(url(file), ok("GIFT_1=Spring offer\nGIFT_2=Summer offer\n"));
    downloads()->downloadFile(file, "ev");
    // By the time the event is posted the texts are already in the store, so a listener can look
    // them up straight away.
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }));
    EXPECT_TRUE(LanguageConfig::getInstance()->hasString("GIFT_1"));
    EXPECT_EQ(LanguageConfig::getInstance()->getString("GIFT_2"), "Summer offer");
}

TEST_F(DownloadControllerTest, SaveIntoMissingFolderKeepsNoPartialFile) {
    LogCapture log;
    observe("ev");
    // Saving does not create the folder of the file, so the body arrives and the write fails.
    const std::string file = "nofolder/a.png";
    transport->setReply(url(file), ok(kBody));
    downloads()->downloadFile(file, "ev");
    ASSERT_TRUE(runUntil([&] { return !downloads()->getTask(file); }));
    run(3);
    // No event follows a failed save, since a listener would take it to mean that the file can be
    // opened.
    EXPECT_EQ(postedCount("ev"), 0);
    EXPECT_FALSE(ZUBFileUtil::isFileExist(file));
    EXPECT_TRUE(writeLeftovers(engine::FileUtils::getInstance().getWritablePath()).empty());
    EXPECT_TRUE(log.contains("save file error."));
}

// A body that arrives but cannot be saved (a full disk; here the file's
// place is taken by a folder, or its folder is missing) is a failure: nobody
// is told the file arrived, and the name is not fetched again in this run,
// however often a screen asks for it, alone or in a group. Other names still
// download.
TEST_F(DownloadControllerTest, AFileThatCannotBeSavedIsAskedForOncePerStart) {
    struct Case {
        const char* what;
        std::string image;  // under "image/", as the image downloads name it
        std::string blocker;  // made a folder so that the save fails
    };
    const Case cases[] = {
        {"its place taken by a folder", "full", "image/full.png"},
        {"its folder missing", "gone/full", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mark on a name that could not be saved lasts for the engine's life, so each row
        // begins a new one and sets the fixture up again by hand.
        engine::Engine::reset();
        SetUp();
        if (!c.blocker.empty()) {
            // A folder standing at the file's own path makes the save fail after the body has
            // arrived in full.
            ASSERT_TRUE(ZUBFileUtil::createDirectory(c.blocker));
        }
        const std::string file = ImageDownloadController::getImageFileName(c.image);
        LogCapture log;
        observe("ev");
        transport->setReply(url(file), ok(kBody));
        transport->setReply(url("image/other.png"), ok(kBody));

        ASSERT_TRUE(ImageDownloadController::downloadImage(c.image, "ev"));
        // The first request is accepted like any other; the failure is known when its answer has
        // been handled, and from then on the name is refused.
        ASSERT_TRUE(runUntil([&] { return !downloads()->getTask(file); }));
        for (int ask = 0; ask < 5; ++ask) {
            EXPECT_FALSE(ImageDownloadController::downloadImage(c.image, "ev"));
            EXPECT_FALSE(downloads()->downloadFile(file, "ev"));
            run(10);
        }
        EXPECT_FALSE(ImageDownloadController::isImageDownloaded(c.image));
        // The marked name is left out and the group goes on with the other file. A group made of
        // that name alone, asked for further down, is null.
        const auto group = downloads()->downloadFiles({file, "image/other.png"}, "ev_group");
        ASSERT_TRUE(group);
        ASSERT_TRUE(runUntil([&] { return !downloads()->getGroup(group->getId()); }));
        EXPECT_FALSE(downloads()->downloadFiles({file}, "ev_group"));
        run(3);

        // One request in all, from the first call. The ten single calls in the loop and the two
        // groups have added none.
        EXPECT_EQ(requestsTo(file), 1u);
        EXPECT_EQ(postedCount("ev"), 0);
        EXPECT_EQ(requestsTo("image/other.png"), 1u);
        EXPECT_EQ(ZUBFileUtil::getFile("image/other.png"), kBody);
        EXPECT_EQ(downloads()->getTaskCount(), 0u);
        EXPECT_TRUE(writeLeftovers(engine::FileUtils::getInstance().getWritablePath()).empty());
        // The log must stay short as well: a dozen refused or reduced requests may not write a
        // line each.
        EXPECT_LE(log.errorCount(), 4u);
        // The test framework tears down once more after the body, so the fixture has to bear two
        // teardowns in a row.
        TearDown();
    }
}

// In a group, a file that arrives but cannot be saved counts as failed.
TEST_F(DownloadControllerTest, AGroupCountsAFileItCannotSaveAsFailed) {
    observe("ev");
    ASSERT_TRUE(ZUBFileUtil::createDirectory("image/full.png"));
    transport->setReply(url("image/full.png"), ok(kBody));
    transport->setReply(url("image/fine.png"), ok(kBody));
    const auto group = downloads()->downloadFiles({"image/full.png", "image/fine.png"}, "ev");
    ASSERT_TRUE(group);
    ASSERT_TRUE(runUntil([&] { return postedCount("ev") == 1; }));
    EXPECT_EQ(group->getFailedFiles().count("image/full.png"), 1u);
    // The failed save does not stop the rest of the group: the other file is stored and counted,
    // and the group ends with its one event.
    EXPECT_EQ(group->getCompletedFiles().count("image/fine.png"), 1u);
    EXPECT_EQ(group->getCompletedFiles().count("image/full.png"), 0u);
    // The mark set within a group holds for single requests too, and the name is not asked for a
    // second time.
    EXPECT_FALSE(downloads()->downloadFile("image/full.png", "ev"));
    EXPECT_EQ(requestsTo("image/full.png"), 1u);
}

TEST_F(DownloadControllerTest, ResponsesWithoutClientOrTaskDoNothing) {
    // Late answers can come when the client or the task is gone, so the handlers have to accept
    // null and simply return.
    downloads()->onTaskCompleted(nullptr, nullptr);
    downloads()->onGroupTaskCompleted(nullptr, nullptr);
    auto* request = new engine::HttpRequest();
    request->setTag("image/unknown.png");
    // The tag and the header name a task and a group that do not exist. The response is a success
    // with twenty bytes, enough to be stored, so the missing owner is the reason that nothing is
    // written.
    request->setHeaders({"no-such-group"});
    auto* response = new engine::HttpResponse(request);
    response->setSucceed(true);
    response->setResponseData(std::vector<char>(20, 'x'));
    downloads()->onTaskCompleted(engine::HttpClient::getInstance(), response);
    downloads()->onGroupTaskCompleted(engine::HttpClient::getInstance(), response);
    EXPECT_FALSE(downloads()->getGroup(response));
    EXPECT_FALSE(ZUBFileUtil::isFileExist("image/unknown.png"));
    // Both objects were made with new, so the test gives up its own references itself, the
    // response before the request it was built from.
    response->release();
    request->release();
}

}  // namespace

/*
 * Exercises LanguageConfig from the parsing of properties text up to the choice of a language and
 * the layering of its files. The platform's code is mapped through an alias list to a language,
 * whose packaged file is read first and whose downloaded pack then fills the gaps. Texts of the
 * loading pack lie over both until they are cleared. The fixture supplies a search path and a fake
 * platform SDK, and a test that depends on the language sets it before the first load. Two tests
 * run lookups on several threads, against each other and against a load.
 */
#include "Config/LanguageConfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../Plugin/Kivo/FakePlatformSDK.h"
#include "LogCapture.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "core/Engine.h"
#include "platform/FileUtils.h"
#include "PlatformStandIn.h"

namespace {

std::string fixture(const std::string& name) { return std::string(KC_TEST_FIXTURES) + "/config/" + name; }

using Entries = LanguageConfig::StringMap;

// Starts from an empty map on each call, since parseProperties adds to the map it is given and
// would keep entries of an earlier text.
Entries parse(const std::string& text) {
    Entries entries;
    LanguageConfig::parseProperties(text, entries);
    return entries;
}

// Spaces around the equals sign belong to the key and the value, an empty key or value is allowed,
// and a line without an equals sign gives no entry. When a key repeats within one text, its first
// value stays.
TEST(PropertiesSyntaxTest, LinesSplitAtTheFirstEquals) {
    struct Case {
        std::string text;
        Entries expected;
    };
    // Backslash and n become a line feed, while other backslashes stay as they are. A backslash
    // does not escape another: in the text a=a\\n the first one is kept and the second joins the
    // n, giving "a", a backslash and a line feed. A zero byte and a carriage return end a line
    // too. That case passes its length of 12, because a std::string built from the bare literal
    // would stop at the zero byte after "a=1".
    const std::vector<Case> cases = {
        {"a=b=c\n", {{"a", "b=c"}}},
        {" key = value \n", {{" key ", " value "}}},
        {"=empty key\n", {{"", "empty key"}}},
        {"no equals\n#x\n", {}},
        {"a=\n", {{"a", ""}}},
        {"one=1\\n2\n", {{"one", "1\n2"}}},
        {"a=a\\\\n\n", {{"a", "a\\\n"}}},
        {"a=back\\slash \\t\\\n", {{"a", "back\\slash \\t\\"}}},
        {"a=\\n\\n\n", {{"a", "\n\n"}}},
        {"a=first\na=second\n", {{"a", "first"}}},
        {std::string("a=1\0b=2\rc=3\n", 12), {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"\n\r\n\r\r\n", {}},
        {"k=\xE4\xB8\xAD\xE6\x96\x87\n", {{"k", "\xE4\xB8\xAD\xE6\x96\x87"}}},
        {"last=no line end", {{"last", "no line end"}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.text), c.expected) << c.text;
}

TEST(PropertiesSyntaxTest, KeysAlreadyInTheStoreKeepTheirValue) {
    Entries store = {{"a", "old"}};
    LanguageConfig::parseProperties("a=new\nb=added\n", store);
    EXPECT_EQ(store, (Entries{{"a", "old"}, {"b", "added"}}));
}

TEST(PropertiesSyntaxTest, ANullBufferIsNothing) {
    Entries store;
    // The length claims 10 bytes that do not exist, so the pointer must be tested before the
    // length is used.
    LanguageConfig::parseProperties(nullptr, 10, store);
    EXPECT_TRUE(store.empty());
}

// A language's name is itself a text key, not readable text. Unknown input falls back to English
// both ways: "xx" gives "115000" and "999999" gives "en".
TEST(LanguageTableTest, CodesAndNamesOfTheBuiltInTable) {
    EXPECT_EQ(LanguageConfig::getLanguageName("zh-CHT"), "115002");
    EXPECT_EQ(LanguageConfig::getLanguageName("en"), "115000");
    EXPECT_EQ(LanguageConfig::getLanguageName("ms"), "115029");
    EXPECT_EQ(LanguageConfig::getLanguageName("xx"), "115000");
    EXPECT_EQ(LanguageConfig::getLanguageCode("115029"), "ms");
    EXPECT_EQ(LanguageConfig::getLanguageCode("115001"), "zh-CHS");
    EXPECT_EQ(LanguageConfig::getLanguageCode("999999"), "en");
}

class LanguageConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setSearchPaths({fixture("app")});
        fake_ = std::make_shared<FakePlatformSDK>();
        platformStandIn_.put(fake_.get());
    }
    void TearDown() override { platformStandIn_.end(); }

    // The platform's language for this test (asked once, then cached).
    void platformLanguage(const std::string& code) { fake_->languageCodes = {code}; }

    // Puts a downloaded pack into the writable directory.
    static void download(const std::string& name) {
        // The path is joined without a separator, so getWritablePath has to end with one.
        const std::string dir = engine::FileUtils::getInstance().getWritablePath() + "lang";
        // A failed ASSERT returns from this helper alone, and the calling test carries on.
        ASSERT_TRUE(engine::FileUtils::getInstance().createDirectory(dir));
        std::ifstream in(fixture("downloaded/lang/" + name), std::ios::binary);
        ASSERT_TRUE(in.good()) << name;
        std::ofstream out(dir + "/" + name, std::ios::binary);
        // Both streams are binary, so line ends are copied unchanged. The output is closed when
        // the function returns, which makes the file complete before a test loads it.
        out << in.rdbuf();
    }

    // Asked for again at each use, so no test holds a pointer across an engine reset.
    LanguageConfig* texts() { return LanguageConfig::getInstance(); }

    std::shared_ptr<FakePlatformSDK> fake_;
    PlatformStandIn<ZUBPlatformSDK> platformStandIn_;
};

TEST_F(LanguageConfigTest, MissingKeysAnswerThemselvesAndTodoIsNeverLookedUp) {
    platformLanguage("en");
    texts()->loadPath(fixture("plain/lf.properties"));
    EXPECT_EQ(texts()->getString("k1"), "one");
    EXPECT_EQ(texts()->getString("missing"), "missing");
    EXPECT_FALSE(texts()->hasString("missing"));
    EXPECT_EQ(texts()->getString("TODO"), "TODO");
}

// A missing key is reported only if it looks like a key. Text with a space, comma or question mark
// is not, nor is "one", which is the text already stored for k1. Complete numbers such as "-5",
// "1.5" and "99999" pass silently, but six digits count as a key, and so do "1." and "-", which
// are not complete numbers.
TEST_F(LanguageConfigTest, AKeyWithoutATextIsLoggedOnce) {
    texts()->loadPath(fixture("plain/lf.properties"));
    LogCapture log;
    // Key asked, lines logged by that ask.
    const std::vector<std::pair<std::string, std::vector<std::string>>> asks = {
        {"k1", {}},
        {"absent", {"language text missing: absent"}},
        {"absent", {}},
        {"", {}},
        {"TODO", {}},
        {"other", {"language text missing: other"}},
        {"absent", {}},
        {"B100239", {"language text missing: B100239"}},
        {"loading_tip.9-b", {"language text missing: loading_tip.9-b"}},
        {"Lv.3 Farm", {}},
        {"1,000", {}},
        {"Upgrade?", {}},
        {"one", {}},
        // Plain numbers a screen passes through the table, and number keys of six digits.
        {"0", {}},
        {"80", {}},
        {"99999", {}},
        {"-5", {}},
        {"1.5", {}},
        {"750012", {"language text missing: 750012"}},
        {"1.", {"language text missing: 1."}},
        {"-", {"language text missing: -"}},
    };
    // The asks share one history, so their order matters: "absent" is logged the first time and
    // stays silent on its two later turns. Clearing the log leaves just the lines of the current
    // ask.
    for (const auto& ask : asks) {
        log.clear();
        texts()->getString(ask.first);
        EXPECT_EQ(log.lines(), ask.second) << ask.first;
        EXPECT_EQ(log.errorCount(), 0u) << ask.first;
    }
    // The reported keys come back sorted by byte value, each once, so "B100239" stands before
    // "absent". Silent asks are not among them.
    EXPECT_EQ(texts()->getMissingKeys(), (std::vector<std::string>{"-", "1.", "750012", "B100239", "absent", "loading_tip.9-b", "other"}));
}

TEST_F(LanguageConfigTest, ReadersOnManyThreadsLogAMissingKeyOnce) {
    LogCapture log;
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            // The index modulo 10 yields key_0 to key_9, so each key is asked 20 times per thread
            // and 80 times in all, yet may be logged once. Testing and marking a key as reported
            // must therefore be one step across threads.
            for (int i = 0; i < 200; ++i) texts()->getString("key_" + std::to_string(i % 10));
        });
    }
    for (std::thread& reader : readers) reader.join();
    std::map<std::string, int> logged;
    // Counted by text, because the order in which the threads log is not fixed.
    for (const std::string& line : log.lines()) ++logged[line];
    EXPECT_EQ(logged.size(), 10u);
    for (const auto& entry : logged) EXPECT_EQ(entry.second, 1) << entry.first;
}

TEST_F(LanguageConfigTest, TodoIgnoresAStoredEntry) {
    const std::string dir = engine::FileUtils::getInstance().getWritablePath();
    ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile("TODO=stored\n", dir + "todo.properties"));
    texts()->loadPath(dir + "todo.properties");
    // The entry really is in the store, so the answer below comes from getString passing over it
    // and not from a failed load.
    EXPECT_TRUE(texts()->hasString("TODO"));
    EXPECT_EQ(texts()->getString("TODO"), "TODO");
}

TEST_F(LanguageConfigTest, CrLfAndLfFilesGiveTheSameEntries) {
    texts()->loadPath(fixture("plain/crlf.properties"));
    // The exact comparison would fail on "one\r" if the carriage return were left at the end of
    // the value.
    EXPECT_EQ(texts()->getString("k1"), "one");
    EXPECT_EQ(texts()->getString("k2"), "two\nlines");
    EXPECT_EQ(texts()->getString("k3"), "a=b");
    EXPECT_FALSE(texts()->hasString("no equals here"));
    EXPECT_FALSE(texts()->hasString("k1\r"));
}

TEST_F(LanguageConfigTest, AMissingPathReadsNothing) {
    texts()->loadPath(fixture("plain/none.properties"));
    texts()->loadPath("");
    EXPECT_FALSE(texts()->hasString("k1"));
}

TEST_F(LanguageConfigTest, TheLoadingPackWinsOverTheMainFileUntilCleared) {
    platformLanguage("fr");
    texts()->loadLoadingLanguageConfig();
    EXPECT_EQ(texts()->getCurrentLanguage(), "fr");
    EXPECT_EQ(texts()->getString("loading_only"), "loading fr only");

    texts()->loadLanguageConfig();
    EXPECT_EQ(texts()->getString("shared"), "loading fr");
    EXPECT_EQ(texts()->getString("main_only"), "main fr only");

    // Removes the loading texts alone. The main file's "shared" was hidden, not overwritten, so it
    // shows again without another load.
    texts()->clearStringMap();
    EXPECT_EQ(texts()->getString("shared"), "main fr");
    EXPECT_FALSE(texts()->hasString("loading_only"));
}

TEST_F(LanguageConfigTest, TheAliasChoosesTheFileAndTheCurrentLanguage) {
    struct Case {
        std::string platform;
        std::string current;
        std::string name;  // text of "115001" or "115000"
    };
    // "zh-Hans" maps to a file that exists; "es-ES" to one that does not, so
    // the English file is read but the chosen code stays; "ja" is unlisted.
    const std::vector<Case> cases = {
        {"zh-Hans", "zh-CHS", "115001=简体中文"},
        {"es-ES", "es", "115000=English"},
        {"ja", "en", "115000=English"},
        {"fr", "fr", "115000=Francais"},
        {"", "en", "115000=English"},
    };
    for (const Case& c : cases) {
        // The platform's code is cached after the first ask, so without a reset each later case
        // would see the language of the first. The search path is set again afterwards, before the
        // load needs it.
        engine::Engine::reset();
        engine::FileUtils::getInstance().setSearchPaths({fixture("app")});
        platformLanguage(c.platform);
        texts()->loadLanguageConfig();
        EXPECT_EQ(texts()->getCurrentLanguage(), c.current) << c.platform;
        // Splits the expected pair at its equals sign: "115000=English" gives the key "115000" and
        // the text "English".
        const std::string key = c.name.substr(0, c.name.find('='));
        EXPECT_EQ(texts()->getString(key), c.name.substr(c.name.find('=') + 1)) << c.platform;
    }
}

// Being listed does not promise a file: "es-ES" and "de" have aliases here, while the tests around
// this one read English for them.
TEST_F(LanguageConfigTest, AliasesTakeTheFirstItemOfACodeAndSkipShortItems) {
    const auto aliases = texts()->getLanguageAliases();
    const std::map<std::string, std::string> expected = {
        {"zh-Hans", "zh-CHS"}, {"zh-Hant", "zh-CHT"}, {"fr", "fr"}, {"es-ES", "es"}, {"de", "de"}};
    EXPECT_EQ(aliases, expected);
}

TEST_F(LanguageConfigTest, WithoutSettingsEveryLanguageIsEnglish) {
    // Without a search path neither the aliases nor a language file can be found. The language
    // becomes English and its name key answers itself, but getUserLanguage still reports the
    // platform's "fr".
    engine::FileUtils::getInstance().setSearchPaths({});
    platformLanguage("fr");
    texts()->loadLanguageConfig();
    EXPECT_EQ(texts()->getCurrentLanguage(), "en");
    EXPECT_EQ(texts()->getString("115000"), "115000");
    EXPECT_EQ(texts()->getUserLanguage(), "fr");
}

TEST_F(LanguageConfigTest, TheDownloadedPackAddsOnlyMissingKeys) {
    platformLanguage("fr");
    download("pack-fr.properties");
    texts()->loadLanguageConfig();
    EXPECT_EQ(texts()->getString("shared"), "main fr");
    EXPECT_EQ(texts()->getString("downloaded_only"), "downloaded fr only");
}

// The packaged file and the downloaded pack fall back to English separately, and the current
// language stays "de" although both texts are English.
TEST_F(LanguageConfigTest, TheDownloadedPackFallsBackToEnglish) {
    platformLanguage("de");  // listed, but neither packaged nor downloaded
    download("pack-en.properties");
    texts()->loadLanguageConfig();
    EXPECT_EQ(texts()->getCurrentLanguage(), "de");
    EXPECT_EQ(texts()->getString("main_only"), "main en only");
    EXPECT_EQ(texts()->getString("downloaded_only"), "downloaded en only");
}

TEST_F(LanguageConfigTest, ReadersOnOneThreadWhileTheLoaderFillsTheStore) {
    platformLanguage("en");
    std::atomic<bool> done{false};
    std::thread loader([&] {
        texts()->loadLanguageConfig();
        // Repeating the load keeps the writer busy longer, so that more of the lookups overlap
        // with it.
        for (int i = 0; i < 20; ++i) texts()->loadPath(fixture("plain/lf.properties"));
        done = true;
    });
    // Ends the polling after ten seconds even if the loader never sets the flag.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        const std::string text = texts()->getString("k2");
        // A lookup may come before or after the entry is stored, so the key itself and the full
        // text are both right. Anything else would be a half-written value.
        EXPECT_TRUE(text == "k2" || text == "two\nlines") << text;
        texts()->hasString("115000");
        texts()->getCurrentLanguage();
    }
    // The final checks need a finished load, which the loop does not guarantee if it ended at the
    // deadline.
    loader.join();
    EXPECT_EQ(texts()->getString("k2"), "two\nlines");
    EXPECT_EQ(texts()->getString("115000"), "English");
}

}  // namespace

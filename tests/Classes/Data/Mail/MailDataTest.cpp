// The mail record read from the server's mail map: every key, missing and
// mistyped keys, refilling a stored record, the thread rules, report icons,
// the list row's first line and copies.

#include "Data/Mail/MailData.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <string>

#include "Data/Effect/CityBuffData.h"
#include "Plugin/RapidJSONUtil.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Fills mail records from maps and compares them, mostly as one line of text per record. One map
// with every key, the line expected from it and a helper that edits that line belong together: a
// field added to the map or to the line must be added to the others as well. The refill and clone
// tests state only what differs from the full record. The rest are small tables for the thread
// rules, the report icons and the box names, and one test that measures a row's first line with a
// real text widget.
ValueMap fullMail() {
    return {{"id", 41},
            {"target", "lord-7"},
            {"target_sid", 3},
            {"owner", "lord-2"},
            {"owner_sid", 4},
            {"type", 1},
            {"subtype", 17},
            {"datatime", 1700000000},
            {"archived", 1},
            {"viewed", 1},
            {"attached", 0},
            {"topic", "Hello"},
            {"translate_topic", "Hallo"},
            {"message", "First line\nsecond"},
            {"translate_message", "Erste Zeile"},
            {"language", "en"},
            {"translate_language", "de"},
            {"ownername", "Kim"},
            {"ownerhead", 5},
            {"owner_aid", "a9"},
            {"owner_a_name", "Wolves"},
            {"owner_a_shortname", "WLF"},
            {"x", 120},
            {"y", 340},
            {"params", R"({"favorite":[1,2],"mailid":7})"},
            {"attachment", R"({"gold":100})"},
            {"group_size", 3},
            {"reply_id", 40},
            {"archived_reply", 1},
            {"buff", ValueVector{Value(ValueMap{{"buff_type", 2}, {"id", 11}}), Value(ValueMap{{"buff_type", 2}, {"id", 12}}),
                                 Value(ValueMap{{"buff_type", 5}, {"id", 13}}), Value("not a buff")}}};
}

// The record's fields in one line, for tables of expectations.
std::string describe(MailData& m) {
    // The two flags print only when set: the full mail has translations and so reads "
    // translated", while " folder" would appear only for a record shown as a folder.
    std::string out = std::to_string(m.getId()) + " " + m.getTargetId() + "@" + std::to_string(m.getTargetServerId()) +
                      " " + m.getOwnerId() + "@" + std::to_string(m.getOwnerServerId()) + " type " +
                      std::to_string(m.getType()) + "/" + std::to_string(m.getSubType()) + " t" +
                      std::to_string(m.getDateTime()) + " a" + std::to_string(m.getArchived()) + "v" +
                      std::to_string(m.getViewed()) + "c" + std::to_string(m.getAttached()) + " [" + m.getTopic() +
                      "|" + m.getTranslatedTopic() + "|" + m.getMessage() + "|" + m.getTranslatedMessage() + "] " +
                      m.getLanguage() + ">" + m.getTranslatedLanguage() + " " + m.getOwnerName() + "#" +
                      std::to_string(m.getOwnerHead()) + " " + m.getOwnerAllianceId() + "/" +
                      m.getOwnerAllianceName() + "/" + m.getOwnerAllianceShortName() + " (" +
                      std::to_string(m.getX()) + "," + std::to_string(m.getY()) + ") params " +
                      RapidJSONUtil::getJsonString(m.getParam()) + " attachment " +
                      RapidJSONUtil::getJsonString(m.getAttachment()) + " size " + std::to_string(m.getMessageSize()) +
                      " reply " + std::to_string(m.getReplyId()) + "/" + std::to_string(m.getArchivedReply()) +
                      (m.isTranslateShowing() ? " translated" : "") + (m.isFolderShowing() ? " folder" : "") +
                      " buffs";
    // Looked up by type instead of walking the container, so the order of the text does not depend
    // on how the buffs are stored. A buff of another type would not show.
    for (int type : {2, 5}) {
        const auto it = m.getBuffs().find(type);
        if (it != m.getBuffs().end()) out += " " + std::to_string(type) + ":" + std::to_string(it->second->getId());
    }
    return out;
}

// The map sends buff type 2 twice, with ids 11 and 12; the text has 2:11, since the first one
// stays. The plain string at the end of the buff list is skipped.
const std::string kFull =
    "41 lord-7@3 lord-2@4 type 1/17 t1700000000 a1v1c0 [Hello|Hallo|First line\nsecond|Erste Zeile] en>de Kim#5 "
    "a9/Wolves/WLF (120,340) params {\"favorite\":[1,2],\"mailid\":7} attachment {\"gold\":100} size 3 reply 40/1 "
    "translated buffs 2:11 5:13";

TEST(MailDataTest, AFullMailMapFillsEveryFieldAndTheFirstBuffOfATypeStays) {
    MailData mail;
    mail.fromValueMap(fullMail());
    EXPECT_EQ(describe(mail), kFull);
}

// kFull with each (from, to) replaced once.
std::string fullWith(std::initializer_list<std::pair<std::string, std::string>> changes) {
    // The changes are applied in turn to the text as already changed, and each replaces only the
    // first match. The text to replace must therefore be distinctive: "(120," carries its bracket
    // so that it can't match digits elsewhere.
    std::string text = kFull;
    for (const auto& change : changes) {
        const size_t at = text.find(change.first);
        // A text that is not found fails the test, so a mistyped change can't quietly leave the
        // expectation as it was.
        EXPECT_NE(at, std::string::npos) << change.first;
        if (at != std::string::npos) text.replace(at, change.first.size(), change.second);
    }
    return text;
}

// A fill reads params and attachment anew each time, so a map without them resets both to {},
// while every other missing key keeps its stored value. Most refill cases need this change for
// that reason.
const std::pair<std::string, std::string> kMapsEmptied{
    " params {\"favorite\":[1,2],\"mailid\":7} attachment {\"gold\":100}", " params {} attachment {}"};

// Each case fills a stored full record, shown as a folder, again with one map.
TEST(MailDataTest, RefillingAStoredRecordChangesOnlyThePresentKeysAndAlwaysTheTwoMaps) {
    struct Case {
        const char* what;
        ValueMap map;
        std::string expected;
    };
    // Params must be a text holding a JSON object: "[1,2]" is valid JSON but a list, so it gives
    // {} just like the broken text and the map value. Scalars convert both ways, "77" to 77 and 12
    // to "12". For the buffs, a value that is no list changes nothing, while an empty list clears
    // them.
    const Case cases[] = {
        {"id and subtype only", {{"id", 42}, {"subtype", 9}},
         fullWith({{"41 ", "42 "}, {"type 1/17", "type 1/9"}, kMapsEmptied})},
        {"an empty map", {}, fullWith({kMapsEmptied})},
        {"params a JSON list", {{"params", "[1,2]"}, {"attachment", R"({"gold":5})"}},
         fullWith({{kMapsEmptied.first, " params {} attachment {\"gold\":5}"}})},
        {"params not JSON, attachment empty", {{"params", "{oops"}, {"attachment", ""}}, fullWith({kMapsEmptied})},
        {"params a map value, attachment a number", {{"params", ValueMap{{"a", 1}}}, {"attachment", 7}},
         fullWith({kMapsEmptied})},
        {"containers and nulls under scalar keys are skipped",
         {{"id", ValueVector{}}, {"topic", ValueMap{}}, {"x", Value()}, {"type", ValueVector{}}},
         fullWith({kMapsEmptied})},
        {"numbers and texts convert", {{"x", "77"}, {"topic", 12}}, fullWith({{"(120,", "(77,"}, {"[Hello|", "[12|"}, kMapsEmptied})},
        {"the type is read", {{"type", 6}}, fullWith({{"type 1/17", "type 6/17"}, kMapsEmptied})},
        {"a buff that is no list leaves the buffs", {{"buff", "none"}}, fullWith({kMapsEmptied})},
        {"an empty buff list empties them", {{"buff", ValueVector{}}}, fullWith({kMapsEmptied, {" buffs 2:11 5:13", " buffs"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MailData mail;
        mail.fromValueMap(fullMail());
        // Set before the second fill because no expected line ends in " folder": a fill drops the
        // flag even when the map is empty, and whoever shows the record as a folder has to set it
        // again.
        mail.setFolderShowing(true);
        mail.fromValueMap(c.map);
        EXPECT_EQ(describe(mail), c.expected);
    }
}

// The translate flag follows the stored translations on every fill.
TEST(MailDataTest, TheTranslateFlagIsRecomputedFromTheStoredTranslations) {
    struct Case {
        const char* what;
        ValueMap first;
        ValueMap second;
        bool translated;
    };
    // In the third row the second map empties the topic, but the message "y" from the first fill
    // is still stored, so the flag stays on. In the last row that message is emptied too and the
    // flag goes off.
    const Case cases[] = {
        {"none", {{"id", 1}}, {}, false},
        {"a topic", {{"translate_topic", "x"}}, {}, true},
        {"an empty topic, the message kept", {{"translate_message", "y"}}, {{"translate_topic", ""}}, true},
        {"both emptied", {{"translate_message", "y"}}, {{"translate_message", ""}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MailData mail;
        mail.fromValueMap(c.first);
        mail.fromValueMap(c.second);
        EXPECT_EQ(mail.isTranslateShowing(), c.translated);
    }
}

TEST(MailDataTest, ARepliesAndFoldersFollowTheReplyIdAndTheThreadSize) {
    struct Case {
        int id, replyId, size;
        bool reply, folder;
    };
    // A reply has a reply id that is neither 0 nor its own id, and a folder is a reply whose
    // thread size is above 1. So 5/3 is a folder with size 2 but not with 1 or -2, and 5/5 is none
    // even with size 4.
    const Case cases[] = {
        {5, 5, 4, false, false}, {5, 3, 1, true, false}, {5, 3, 2, true, true}, {5, 3, -2, true, false},
        // Reply id 0 (a mail sent without one) names no thread.
        {5, 0, 1, false, false}, {5, 0, 2, false, false},
    };
    for (const Case& c : cases) {
        MailData mail;
        mail.fromValueMap({{"id", c.id}, {"reply_id", c.replyId}, {"group_size", c.size}});
        EXPECT_EQ(mail.isReply(), c.reply) << c.id << "/" << c.replyId << "/" << c.size;
        EXPECT_EQ(mail.isFolder(), c.folder) << c.id << "/" << c.replyId << "/" << c.size;
    }
}

TEST(MailDataTest, AMailWithoutAReplyIdIsNoReply) {
    MailData mail;
    // With the key missing the reply id stays 0, the same as when 0 is sent, so the size of 3
    // can't make this mail a folder.
    mail.fromValueMap({{"id", 8}, {"group_size", 3}});
    EXPECT_EQ(mail.getReplyId(), 0);
    EXPECT_FALSE(mail.isReply());
    EXPECT_FALSE(mail.isFolder());
}

TEST(MailDataTest, ReportIconsByKnownSubtypeAndNoneForTheOthers) {
    // The icon numbers do not follow the subtypes, and 13 lies between known ones yet has no icon,
    // so this must stay a lookup and not a range or a formula.
    const std::pair<int, const char*> cases[] = {
        {4, "icon_report1"}, {5, "icon_report7"},  {6, "icon_report9"}, {7, "icon_report5"},
        {8, "icon_report10"}, {9, "icon_report2"}, {10, "icon_report3"}, {11, "icon_report4"},
        {12, "icon_report6"}, {16, "icon_report8"}, {13, ""}, {1, ""}, {0, ""},
    };
    for (const auto& c : cases) {
        MailData mail;
        mail.setSubType(c.first);
        EXPECT_EQ(mail.getReportIcon(), c.second) << c.first;
    }
}

// The row's first line is measured once per text: a translation switch shows
// the other text's line, and switching back its own again.
TEST(MailDataTest, TheFirstLineIsKeptPerTextSoATranslationSwitchShowsTheNewOne) {
    engine::Text* row = engine::Text::create("", "", 24);
    ASSERT_NE(row, nullptr);
    // Holds the widget for the whole test; the release at the end gives this reference back.
    row->retain();
    MailData mail;
    // Without a widget or without text there is nothing to measure, so the result is empty.
    EXPECT_EQ(mail.getFirstLineWithEllipsis(nullptr, "Hello", 24.0f, "...", 17.0f), "");
    EXPECT_EQ(mail.getFirstLineWithEllipsis(row, "", 24.0f, "...", 17.0f), "");
    // The text is cut at the line break and the ellipsis marks what was dropped. "Translated" has
    // no second line and fits, so it gets none.
    EXPECT_EQ(mail.getFirstLineWithEllipsis(row, "Original\nmore", 24.0f, "...", 17.0f), "Original...");
    EXPECT_EQ(mail.getFirstLineWithEllipsis(row, "Translated", 24.0f, "...", 17.0f), "Translated");
    // Without a widget the line measured last is returned, whatever text is asked for: "Other"
    // gives "Translated".
    EXPECT_EQ(mail.getFirstLineWithEllipsis(nullptr, "Other", 24.0f, "...", 17.0f), "Translated");
    EXPECT_EQ(mail.getFirstLineWithEllipsis(row, "Original\nmore", 24.0f, "...", 17.0f), "Original...");
    row->release();
}

TEST(MailDataTest, ACloneCopiesTheFieldsButNotTheFolderFlagTheFirstLineOrTheBuffs) {
    MailData mail;
    mail.fromValueMap(fullMail());
    // Changes the type after the fill, so that the copy shows the record's present state, 6/17,
    // and not what the map had.
    mail.setType(kMailTypeSaved);
    // The page number and the number are not part of the describe line, so they are checked on
    // their own further down.
    mail.setPageNo(2);
    mail.setNo(9);
    mail.setFolderShowing(true);
    const std::shared_ptr<MailData> copy = mail.clone();
    ASSERT_NE(copy, nullptr);
    std::string expected = kFull;
    // The 9 and the 16 are the lengths of the texts being replaced and must change along with
    // them.
    expected.replace(expected.find("type 1/17"), 9, "type 6/17");
    expected.replace(expected.find(" buffs 2:11 5:13"), 16, " buffs");
    EXPECT_EQ(describe(*copy), expected);
    EXPECT_FALSE(copy->isFolderShowing());
    EXPECT_EQ(copy->getPageNo(), 2);
    EXPECT_EQ(copy->getNo(), 9);
    // With no widget only a line already kept could come back, and the copy has none.
    EXPECT_EQ(copy->getFirstLineWithEllipsis(nullptr, "x", 24.0f, "...", 17.0f), "");
}

TEST(MailDataTest, TheBoxNamesOfTheMailOverview) {
    // The names sit at their type's index. 0 and 8 lie just outside the range and must give an
    // empty text, not a null pointer, which EXPECT_STREQ would not accept as equal.
    const char* names[] = {"", "inbox", "battle_report", "alliance", "system", "official", "saved", "gather_report", ""};
    for (int type = 0; type <= 8; ++type) EXPECT_STREQ(mailTypeName(type), names[type]) << type;
}

}  // namespace

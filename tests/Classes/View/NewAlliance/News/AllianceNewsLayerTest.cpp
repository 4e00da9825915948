// The alliance news screen: the news announcement at the top, the "gan"
// request under a spinner and shade that leave on the answer, a refusal or
// 30 s, and the entries newest first under their 10-minute time headers.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../../Plugin/RecordingPlatformClient.h"
#include "Config/Alliance/AllianceNewsDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceNewsData.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Alliance/Handler/GetAllianceNewsHandler.h"
#include "Plugin/SFSClient.h"
#include "StageFixture.h"
#include "View/MainScene.h"
#include "View/NewAlliance/News/AllianceNewsAnnouncementScrollLayer.h"
#include "View/NewAlliance/News/AllianceNewsLayer.h"
#include "View/NewAlliance/News/AllianceNewsTableViewLayer.h"
#include "View/NewAlliance/News/AllianceNewsWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "WidgetQueries.h"
#include "2d/ColorLayer.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "platform/FileUtils.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "TransportStandIn.h"

namespace {

// The value is a whole number of minutes. Entry times are in milliseconds, while
// getTimeDateString_minutes is given seconds, hence the divisions by 1000 below.
constexpr int64_t kT = 1457341500000;  // a moment in March 2016, ms
constexpr int64_t kMinute = 60 * 1000;

// A short form of one news entry. entry() turns it into a data object, answerNews() into a server
// answer, and both derive the parameter text "P<id>" from the id.
struct Entry {
    int id;
    int newsId;
    int64_t time;
};

// Runs the real main scene over a recording transport and a manual clock. Requests are read back
// with takeCodes(), and answers go straight into the handler through answerNews().
class AllianceNewsTest : public ::testing::Test, protected stagefixture::WidgetQueries {
protected:
    void SetUp() override {
        const std::string assets = std::string(KC_TEST_FIXTURES) + "/../../../assets";
        engine::FileUtils::getInstance().setSearchPaths({assets + "/"});
        LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
        // With the manual clock a test reaches the 30 s limit by advancing the time, without
        // waiting for it.
        engine::Clock::useManualClock(5000000);
        view_ = engine::GlView::create("news", 640, 1136);
        view_->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view_);
        scene_ = MainScene::create();
        ASSERT_NE(scene_, nullptr);
        engine::Director::getInstance().runWithScene(scene_);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize("spinner", 32, 32), engine::Rect(0, 0, 32, 32)),
            "33567.png");
        // The transport already reports a connection and a user when it is put in place, so a
        // request made on opening finds both.
        transport_.connected = true;
        transport_.user = true;
        transportStandIn_.put(&transport_);
        ASSERT_NE(AllianceManager::getInstance(), nullptr);
        // The data is reset before the three kinds are added, so that each test starts with these
        // descriptions and no alliance left over from an earlier one.
        AllianceDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        // Kind 1: colour 0; kind 2: colour 1; kind 3: colour 2. Kind 9 has no description.
        for (int kind = 1; kind <= 3; ++kind) {
            // The first local parameter fills {0}: entry 7 of kind 2 reads "P7 did thing 2".
            AllianceNewsDesc::addAllianceNewsDesc({{"id", kind},
                                                   {"type", 0},
                                                   {"icon", "news_" + std::to_string(kind)},
                                                   {"color", kind - 1},
                                                   {"description", "{0} did thing " + std::to_string(kind)}});
        }
    }
    void TearDown() override {
        // The transport is a member of the fixture and dies with it, so its use is ended here
        // first. The system clock is put back for tests that follow.
        transportStandIn_.end();
        emptyTablesAtTheEngineReset();
        AllianceDataManager::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    // Fills the object through fromValueMap with the same keys as the list in answerNews(), so
    // both ways of making news give the same fields.
    static std::shared_ptr<AllianceNewsData> entry(const Entry& e) {
        auto news = std::make_shared<AllianceNewsData>();
        news->fromValueMap({{"id", e.id},
                            {"news_id", e.newsId},
                            {"timestamp", e.time},
                            {"params", engine::ValueMap{{"local_params", engine::ValueVector{engine::Value(
                                                                             "P" + std::to_string(e.id))}}}}});
        return news;
    }
    // The rows as "H<minutes before T>" for a header and the entry's id for a news row.
    static std::vector<std::string> shape(const std::vector<AllianceNewsInfo>& rows) {
        std::vector<std::string> out;
        for (const AllianceNewsInfo& row : rows) {
            if (row.kind == AllianceNewsInfo::kHeader) {
                // The division drops the rest of a minute and the plus sign marks that there was
                // one: 600001 ms before kT is 10 minutes and 1 ms, written "H10+".
                out.push_back("H" + std::to_string((kT - row.time) / kMinute) +
                              ((kT - row.time) % kMinute != 0 ? "+" : ""));
            } else {
                out.push_back(std::to_string(row.news->getId()));
            }
        }
        return out;
    }
    static void answerNews(const std::vector<Entry>& entries) {
        engine::ValueVector list;
        for (const Entry& e : entries) {
            list.push_back(engine::Value(engine::ValueMap{
                {"id", e.id},
                {"news_id", e.newsId},
                {"timestamp", e.time},
                {"params", engine::ValueMap{{"local_params",
                                             engine::ValueVector{engine::Value("P" + std::to_string(e.id))}}}}}));
        }
        // Calls the handler directly, with no request needed first. The two frames let the screen
        // take up the answer before the test looks at it.
        GetAllianceNewsHandler::getInstance()->handle(engine::ValueMap{{"page", 0}, {"news_list", list}});
        frames(2);
    }
    // Returns null when no child carries the tag or it is of another type, so callers assert
    // before going on.
    AllianceNewsLayer* open() {
        scene_->showAllianceNewsLayer();
        frames(2);
        return dynamic_cast<AllianceNewsLayer*>(scene_->getChildByTag(AllianceNewsLayer::kTag));
    }
    // Empties the record as it reads, so a second call reports only what was sent since the first.
    std::vector<std::string> takeCodes() {
        std::vector<std::string> out;
        for (const SFSExtensionRequest& r : transport_.sent()) out.push_back(r.getCommand());
        transport_.clear();
        return out;
    }
    static void frames(int count = 1) { stagefixture::step(1.0f / 60, count); }

    engine::GlView* view_ = nullptr;
    MainScene* scene_ = nullptr;
    // Declared before transportStandIn_, so it is destroyed after it: members go in reverse order,
    // and the object that was handed its address goes first.
    RecordingPlatformClient transport_;
    TransportStandIn transportStandIn_;
};

// Needs no open screen, because buildRows is static. In the second case the entries are 0, 5, 10
// and 11 minutes old and given out of order: the first three share H0, and the last opens H11.
// With ages 0, 8 and 16 the last is only 8 minutes from its neighbour but 16 from the header, so
// it starts a new group.
TEST_F(AllianceNewsTest, EntriesAreGroupedUnderTheHeaderOfTheirNewestWithinTenMinutes) {
    const struct {
        const char* label;
        std::vector<Entry> entries;
        std::vector<std::string> rows;
    } cases[] = {
        {"no news", {}, {}},
        {"within and past ten minutes",
         {{4, 1, kT - 11 * kMinute}, {1, 1, kT}, {3, 2, kT - 10 * kMinute}, {2, 3, kT - 5 * kMinute}},
         {"H0", "1", "2", "3", "H11", "4"}},
        {"the boundary stays in the group", {{1, 1, kT}, {2, 1, kT - 600000}, {3, 1, kT - 600001}},
         {"H0", "1", "2", "H10+", "3"}},
        {"measured from the header, not the previous entry",
         {{1, 1, kT}, {2, 1, kT - 8 * kMinute}, {3, 1, kT - 16 * kMinute}}, {"H0", "1", "2", "H16", "3"}},
        {"entries without a description are left out", {{1, 9, kT}, {2, 1, kT - kMinute}}, {"H1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::shared_ptr<AllianceNewsData>> entries;
        for (const Entry& e : c.entries) entries.push_back(entry(e));
        // A null entry joins each list, and the expected rows don't change: buildRows has to skip
        // it. In the first case it is the only entry.
        entries.push_back(nullptr);
        EXPECT_EQ(shape(AllianceNewsTableViewLayer::buildRows(entries)), c.rows);
    }
}

TEST_F(AllianceNewsTest, OpeningAsksOnceUnderAShadeAndTheAnswerDrawsTheRows) {
    AllianceNewsLayer* screen = open();
    ASSERT_NE(screen, nullptr);
    // Comparing the whole list shows that opening sends one request and no other.
    EXPECT_EQ(takeCodes(), (std::vector<std::string>{"gan"}));
    AllianceNewsTableViewLayer* list = screen->getListLayer();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(list));
    EXPECT_TRUE(list->getShade()->isVisible());

    answerNews({{1, 1, kT}, {2, 2, kT - 3 * kMinute}, {3, 3, kT - 30 * kMinute}});
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(list));
    EXPECT_FALSE(list->getShade()->isVisible());
    // Ages of 0 and 3 minutes share a header and 30 gets its own. Two headers and three entries
    // make the five cells counted next.
    EXPECT_EQ(shape(list->getRows()), (std::vector<std::string>{"H0", "1", "2", "H30", "3"}));
    EXPECT_EQ(list->getTableView()->getCellCount(), 5);
    // The dump covers the whole scene, so finding these strings proves that the cells were drawn
    // with them, beyond the rows merely being held in the list.
    const std::string dump = scene_->dump();
    for (const std::string& part :
         {getTimeDateString_minutes(kT / 1000), std::string("P1 did thing 1"), std::string("P3 did thing 3"),
          getTimeDateString_minutes((kT - 30 * kMinute) / 1000)}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part;
    }

    // A later answer with no news empties the list.
    answerNews({});
    // An answer replaces the rows instead of adding to them; an empty one therefore has to bring
    // the table down to zero cells as well.
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_EQ(list->getTableView()->getCellCount(), 0);
    EXPECT_FALSE(list->onClick(nullptr));
}

TEST_F(AllianceNewsTest, TheShadeLeavesOnARefusalOrAfterThirtySeconds) {
    // Each round opens the screen anew and closes it at the end, so the second ending starts with
    // its own request and a visible shade.
    for (const std::string ending : {"refusal", "time-out"}) {
        SCOPED_TRACE(ending);
        AllianceNewsLayer* screen = open();
        ASSERT_NE(screen, nullptr);
        AllianceNewsTableViewLayer* list = screen->getListLayer();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->getShade()->isVisible());
        if (ending == "refusal") {
            // A refusal arrives through the same handler as a good answer, but with an error
            // status and no news list.
            GetAllianceNewsHandler::getInstance()->handle(
                engine::ValueMap{{"response_status", 500}, {"error_code", 4}});
            frames(2);
        } else {
            // The clock counts in milliseconds. After 29 s the shade must still be there; 2 s more
            // makes 31 and passes the limit. Frames follow each advance so that the layer can
            // notice the new time.
            engine::Clock::advance(29 * 1000);
            frames(2);
            EXPECT_TRUE(list->getShade()->isVisible());
            engine::Clock::advance(2 * 1000);
            frames(2);
        }
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(list));
        EXPECT_FALSE(list->getShade()->isVisible());
        EXPECT_TRUE(list->getRows().empty());
        scene_->closeAllianceNewsLayer();
        frames(2);
    }
}

// The digits in "Meet at 135009" have the form of a text id like 137101. They must reach the label
// untouched, since these are a player's words and not a key to look up.
TEST_F(AllianceNewsTest, TheAnnouncementShowsTheAllianceWordsAsTheyAreOrTheDefaultText) {
    const struct {
        const char* label;
        bool alliance;
        const char* words;
        std::string shown;
    } cases[] = {
        {"no alliance record", false, "", game::ui::getText("137101")},
        {"an empty announcement", true, "", game::ui::getText("137101")},
        {"the alliance's words", true, "Meet at 135009", "Meet at 135009"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the records of the case before, or the first case's lack of an alliance would
        // depend on the order of the table.
        AllianceDataManager::getInstance()->resetAllData();
        if (c.alliance) {
            // The member and the alliance are tied together by the id "a1"; the announcement is
            // read from the alliance record.
            AllianceDataManager::getInstance()->addMemberInfo({{"id", "me"}, {"alliance_id", "a1"}, {"privilege", 5}});
            AllianceDataManager::getInstance()->addAlianceData(
                {{"id", "a1"}, {"name", "Iron"}, {"news_announcement", c.words}});
        }
        AllianceNewsLayer* screen = open();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->getAnnouncementView(), nullptr);
        EXPECT_EQ(textOf(screen->getAnnouncementView()->getTextBox(), "Label_6"), c.shown);
        scene_->closeAllianceNewsLayer();
        frames(2);
    }
}

// One widget is updated again and again, as a table does with its recycled cells, so anything left
// from the previous row would show up here.
TEST_F(AllianceNewsTest, ARowShowsTheBackgroundOfItsColourAndARecycledCellOnlyItsOwnPart) {
    AllianceNewsWidget* widget = AllianceNewsWidget::create();
    ASSERT_NE(widget, nullptr);
    // The widget has no parent to hold it, so the test keeps its own reference until the release
    // at the end.
    widget->retain();
    using N = AllianceNewsWidget::Names;
    // Kind 3 has colour 2, which belongs to neither background, so both must be hidden, including
    // the one that kind 2 has just shown.
    const struct {
        int kind;
        bool first;
        bool second;
    } colours[] = {{1, true, false}, {2, false, true}, {3, false, false}};
    for (const auto& c : colours) {
        SCOPED_TRACE(c.kind);
        widget->updateWidget(AllianceNewsInfo(entry({7, c.kind, kT})));
        ASSERT_NE(widget->getItemWidget(), nullptr);
        EXPECT_EQ(shown(widget->getItemWidget(), N::kBackground0), c.first);
        EXPECT_EQ(shown(widget->getItemWidget(), N::kBackground1), c.second);
        EXPECT_EQ(textOf(widget->getItemWidget(), N::kText), "P7 did thing " + std::to_string(c.kind));
        // The height comes from the row data alone, with no widget involved: 80 for an entry, 30
        // for a header.
        EXPECT_EQ(AllianceNewsWidget::getWidgetHeight(AllianceNewsInfo(entry({7, c.kind, kT}))), 80);
    }
    // A header after a news row: the time shows, the item hides.
    widget->updateWidget(AllianceNewsInfo(kT));
    ASSERT_NE(widget->getTimeLabel(), nullptr);
    EXPECT_TRUE(widget->getTimeLabel()->isVisible());
    EXPECT_EQ(widget->getTimeLabel()->getString(), getTimeDateString_minutes(kT / 1000));
    // The item widget still exists after the switch and is only hidden, which is why the test can
    // go on asking it.
    EXPECT_FALSE(widget->getItemWidget()->isVisible());
    EXPECT_EQ(widget->getContentSize().height, 30);
    EXPECT_EQ(AllianceNewsWidget::getWidgetHeight(AllianceNewsInfo(kT)), 30);
    // And back: the item shows, the time hides.
    widget->updateWidget(AllianceNewsInfo(entry({8, 1, kT})));
    // Going back must undo both changes; showing the item without hiding the time would draw one
    // over the other.
    EXPECT_TRUE(widget->getItemWidget()->isVisible());
    EXPECT_FALSE(widget->getTimeLabel()->isVisible());
    EXPECT_FALSE(widget->onClick(nullptr));
    widget->release();
}

}  // namespace

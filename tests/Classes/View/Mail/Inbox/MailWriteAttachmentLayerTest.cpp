// The attach-bookmarks screen over the main scene: the bookmarks oldest
// first with their icons and coordinates, the ticks handed over and back,
// and back leaving the compose screen's attachments as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../MailStage.h"
#include "Data/World/TileMapBookmark.h"
#include "View/Mail/Inbox/MailWriteAttachmentLayer.h"
#include "View/Mail/Inbox/MailWriteAttachmentTableViewLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "ui/ImageView.h"
#include "ui/TableView.h"

namespace {

using N = MailWriteAttachmentTableViewLayer::Names;

// The tests reach the attachment screen as a player does, by tapping the compose form, so the
// handover of ticked ids is covered in both directions. Bookmarks go into the shared
// WorldDataManager before the screen opens, and the screen's rows are read back from the widgets
// as plain strings. Ticks are made by taps too, and the header's buttons end the visit:
// "Button_12" hands the ticks to the compose screen, "Button_3" drops them.
class MailWriteAttachmentLayerTest : public MailStage {
protected:
    // The frame names are the ones the expected rows print, as in "frame:star_icon.png". The
    // shared set-up comes first.
    void SetUp() override {
        MailStage::SetUp();
        for (const char* icon : {"star_icon", "friend_icon", "kill_icon"}) {
            engine::Texture* texture = engine::Texture::createWithSize(icon, 32, 32);
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), std::string(icon) + ".png");
        }
    }
    // The id doubles as the Y coordinate, so a row's Y tells which bookmark it shows. X is 1200 to
    // bring out the thousands separator, "X:1,200".
    static void bookmark(int64_t id, TileMapBookmark::Type type, const std::string& name, int64_t createdAt) {
        auto mark = std::make_shared<TileMapBookmark>();
        mark->setId(id);
        mark->setType(type);
        mark->setName(name);
        mark->setServerId(2);
        mark->setX(1200);
        mark->setY(static_cast<int32_t>(id));
        mark->setCreatedAt(createdAt);
        WorldDataManager::getInstance()->addTileMapBookmark(mark, TileMapBookmark::SourceAdd);
    }
    MailWriteLayer* composer() {
        MailWriteLayer* compose = scene->getMailWriteLayer();
        compose->setOriginalMail(MailWriteLayer::NEW_MAIL, 0);
        scene->showMailWriteLayer();
        frames();
        return compose;
    }
    // ASSERT_NE cannot be used in a function that returns a value, so a missing screen is only
    // recorded as a failure and null still comes back to the caller.
    MailWriteAttachmentLayer* openFrom(MailWriteLayer* compose) {
        tap(compose->getForm(), MailWriteLayer::Names::kAttach);
        auto* attach = dynamic_cast<MailWriteAttachmentLayer*>(screenAt(screen_tag::kMailWriteAttachmentLayer));
        EXPECT_NE(attach, nullptr);
        return attach;
    }
    // The shown rows as "name coordinates icon" (a ticked one with "*").
    static std::vector<std::string> shownRows(MailWriteAttachmentLayer* attach) {
        // The table's children need not stand in row order, so each text is kept with its data
        // index and sorted by it.
        std::vector<std::pair<int64_t, std::string>> found;
        for (engine::Node* cell : attach->getTable()->getTableView()->getContainer()->getChildren()) {
            auto* row = dynamic_cast<engine::Widget*>(cell->getChildByTag(100));
            if (row == nullptr || !row->isVisible()) continue;
            auto* icon = dynamic_cast<engine::ImageView*>(ui_get_child_widget(row, N::kIcon));
            // A missing or hidden icon adds an empty string. A row with nothing to show therefore
            // becomes two spaces, the separators alone.
            found.emplace_back(row->getDataIndex(), textOf(row, N::kName) + " " + textOf(row, N::kCoordinates) + " " +
                                                        (icon != nullptr && icon->isVisible() ? icon->getImage().describe() : "") +
                                                        (shown(row, N::kTick) ? "*" : ""));
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> out;
        for (const auto& entry : found) out.push_back(entry.second);
        return out;
    }
    // The index is the row's data index, 0 for the first bookmark in the list. A tap toggles, so
    // the same call ticks and unticks.
    void tickRow(MailWriteAttachmentLayer* attach, int index) {
        for (engine::Node* cell : attach->getTable()->getTableView()->getContainer()->getChildren()) {
            auto* row = dynamic_cast<engine::Widget*>(cell->getChildByTag(100));
            if (row != nullptr && row->getDataIndex() == index) {
                tap(row, N::kTickArea);
                return;
            }
        }
        ADD_FAILURE() << "no row " << index;
    }
};

TEST_F(MailWriteAttachmentLayerTest, BookmarksAreListedOldestFirstAndTheHandedIdsAreTicked) {
    // The creation times disagree with the ids: 10, 20, 30 belong to 32, 33, 31. An order by id or
    // by insertion would fail the check below.
    bookmark(31, TileMapBookmark::Star, "Mine", 30);
    bookmark(32, TileMapBookmark::Friend, "Ally", 10);
    bookmark(33, TileMapBookmark::Kill, "Foe", 20);
    MailWriteLayer* compose = composer();
    compose->setBookmarkInfo({33, 99});
    MailWriteAttachmentLayer* attach = openFrom(compose);
    ASSERT_NE(attach, nullptr);
    EXPECT_EQ(textOf(attach->getHeader(), "Label_5"), "Attach Bookmarks");
    EXPECT_EQ(shownRows(attach), (std::vector<std::string>{"Ally K:2 X:1,200 Y:32 frame:friend_icon.png",
                                                           "Foe K:2 X:1,200 Y:33 frame:kill_icon.png*",
                                                           "Mine K:2 X:1,200 Y:31 frame:star_icon.png"}));
    EXPECT_EQ(attach->getSelectInfoVector(), (std::vector<int64_t>{33})) << "an id of no bookmark is skipped";
    // From {33}, the taps add 31, add 32 and take 33 away. The result is {32, 31}, in list order
    // and not in the order of the taps.
    tickRow(attach, 2);
    tickRow(attach, 0);
    tickRow(attach, 1);
    EXPECT_EQ(attach->getSelectInfoVector(), (std::vector<int64_t>{32, 31}));
    tap(attach->getHeader(), "Button_12");
    frames();
    EXPECT_EQ(screenAt(screen_tag::kMailWriteAttachmentLayer), nullptr);
    EXPECT_EQ(compose->getBookmarks(), (std::vector<int64_t>{32, 31}));
}

TEST_F(MailWriteAttachmentLayerTest, BackKeepsTheAttachmentsAndNoBookmarksHandOverNone) {
    bookmark(31, TileMapBookmark::Star, "Mine", 30);
    MailWriteLayer* compose = composer();
    compose->setBookmarkInfo({31});
    MailWriteAttachmentLayer* attach = openFrom(compose);
    // This unticks the one attached bookmark, so back has a change to throw away; without it the
    // check would hold even if back handed over the ticks.
    tickRow(attach, 0);
    tap(attach->getHeader(), "Button_3");
    frames();
    EXPECT_EQ(compose->getBookmarks(), (std::vector<int64_t>{31}));

    // The compose screen still holds id 31 when its bookmark goes. The reopened list is empty, and
    // confirming it must clear that id as well.
    WorldDataManager::getInstance()->resetAllData();
    attach = openFrom(compose);
    EXPECT_TRUE(attach->getTable()->getRows().empty());
    tap(attach->getHeader(), "Button_12");
    frames();
    EXPECT_TRUE(compose->getBookmarks().empty());
}

TEST_F(MailWriteAttachmentLayerTest, ARowWhoseBookmarkWentShowsNothingOfAnother) {
    bookmark(31, TileMapBookmark::Star, "Mine", 30);
    bookmark(32, TileMapBookmark::Friend, "Ally", 10);
    MailWriteAttachmentLayer* attach = openFrom(composer());
    WorldDataManager::getInstance()->removeTileMapBookmark(31);
    // The table keeps both rows after the removal and looks the bookmarks up again. Row 1 is the
    // removed 31, since its time 30 sorts after 10.
    attach->getTable()->resetTableView();
    frames(1);
    const std::vector<std::string> rows = shownRows(attach);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], "  ") << "no name, coordinates or icon of another bookmark";
}

}  // namespace

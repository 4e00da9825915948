// The player rows: what each kind shows and which of its buttons act.

#include <memory>

#include "InvitationStage.h"
#include "Data/Alliance/AllianceApplicant.h"
#include "Data/Alliance/AllianceInvited.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Mail/UserSearchResult.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"

namespace {

class InvitationRowTest : public InvitationStage {
protected:
    void SetUp() override {
        InvitationStage::SetUp();
        // The portraits as frames, so that each shows its own name.
        for (int head = 0; head <= 4; ++head) {
            const std::string name = LordInfo::getLordIcon(head);
            engine::Texture* texture = engine::Texture::createWithSize(name, 64, 64);
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 64)), name + ".png");
        }
    }
    Row* addRow() {
        Row* row = Row::create();
        EXPECT_NE(row, nullptr);
        row->setPosition(engine::Vec2(0, 300));
        scene->addChild(row);
        return row;
    }
    static std::shared_ptr<AllianceApplicant> applicantRecord(const ValueMap& map) {
        auto record = std::make_shared<AllianceApplicant>();
        record->fromValueMap(map);
        return record;
    }
    static std::shared_ptr<AllianceInvited> invitedRecord(const ValueMap& map) {
        auto record = std::make_shared<AllianceInvited>();
        record->fromValueMap(map);
        return record;
    }
    static std::shared_ptr<UserSearchResult> found(const ValueMap& map) {
        return std::make_shared<UserSearchResult>(map);
    }
    // The buttons shown, in name order.
    static std::string buttons(Row* row) {
        std::string out;
        for (const char* name : {"Button_10", "Button_11", "Button_12", "Button_13", "Button_14"}) {
            if (shown(row->getLayout(), name)) out += std::string(out.empty() ? "" : " ") + name;
        }
        return out;
    }
};

// Each kind's buttons and titles, and the figures every kind writes: names
// raw (a nickname that is also a text key stays as it is), numbers with
// separators, the portrait of the head or the first one.
TEST_F(InvitationRowTest, EachKindShowsItsButtonsAndThePlayerAsSent) {
    switchProposedPlayersOff();
    struct Case {
        const char* what;
        std::function<void(Row*)> fill;
        int kind;
        const char* buttons;
        std::vector<std::pair<const char*, const char*>> titles;
        const char* name;
        const char* power;
        int head;
    };
    const Case cases[] = {
        {"applicant", [](Row* r) { r->updateItem(applicantRecord(applicant(7, "B100033", 1234567))); }, Row::kApplicant,
         "Button_12 Button_13", {{"Button_12", "B100135"}, {"Button_13", "B100085"}}, "B100033", "1,234,567", 0},
        {"invited", [](Row* r) { r->updateItem(invitedRecord(invited(8, "Ann"))); }, Row::kInvited, "Button_10",
         {{"Button_10", "B100034"}}, "Ann", "5,000", 2},
        {"found", [](Row* r) { r->updateItem(found(player("lord-5", "Kim", "ABC")), "kim", 0, 1); },
         Row::kFoundPlayer, "Button_11", {{"Button_11", "B100073"}}, "(ABC)Kim", "1,234,567", 3},
        {"found without alliance", [](Row* r) { r->updateItem(found(player("lord-5", "Kim")), "kim", 0, 1); },
         Row::kFoundPlayer, "Button_11", {{"Button_11", "B100073"}}, "Kim", "1,234,567", 3},
        {"settings", [](Row* r) { r->updateSettingSearchItem(found(player("lord-6", "Lee", "XY"))); },
         Row::kSettingsPlayer, "Button_11 Button_14", {{"Button_11", "B100090"}, {"Button_14", "B100132"}}, "(XY)Lee",
         "1,234,567", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row* row = addRow();
        c.fill(row);
        ASSERT_NE(row->getLayout(), nullptr);
        EXPECT_EQ(row->getKind(), c.kind);
        EXPECT_EQ(buttons(row), c.buttons);
        for (const auto& title : c.titles) EXPECT_EQ(titleOf(row->getLayout(), title.first), text(title.second));
        EXPECT_EQ(textOf(row->getLayout(), "Label_9"), c.name);
        EXPECT_EQ(textOf(row->getLayout(), "Label_10"), c.power);
        EXPECT_TRUE(shown(row->getLayout(), "Panel_15"));
        EXPECT_TRUE(shown(row->getLayout(), "Panel_17"));
        EXPECT_FALSE(shown(row->getLayout(), "Panel_22"));
        EXPECT_EQ(pictureOf(row->getLayout(), "Image_7"), frame(LordInfo::getLordIcon(c.head)));
        EXPECT_EQ(row->getContentSize().height, Row::kHeight);
        row->removeFromParent();
    }
}

// The id each kind keeps, on the row and on its layout, and the headline
// shown only with a text.
TEST_F(InvitationRowTest, RowsKeepTheirRecordIdAndShowAHeadlineOnlyWithText) {
    Row* row = addRow();
    ValueMap withHeadline = applicant(41, "Bo");
    withHeadline["headlines"] = Value("Warlord");
    row->updateItem(applicantRecord(withHeadline));
    EXPECT_EQ(row->getDataIndex(), 41);
    EXPECT_EQ(row->getLayout()->getDataIndex(), 41);
    ASSERT_NE(row->getHeadline(), nullptr);
    ASSERT_NE(row->getHeadline()->getClone(), nullptr);
    EXPECT_TRUE(row->getHeadline()->getClone()->isVisible());
    // A plain slogan scrolls: the copy shows it padded, the text itself kept unpadded.
    EXPECT_EQ(row->getHeadline()->getClone()->getTextDataId(), "Warlord");
    row->updateItem(found(player("lord-9", "Kim")), "kim", 0, 1);
    EXPECT_EQ(row->getTextDataId(), "lord-9");
    EXPECT_EQ(row->getLayout()->getTextDataId(), "lord-9");
    EXPECT_EQ(row->getKeyword(), "kim");
    EXPECT_FALSE(row->getHeadline()->getClone()->isVisible());
}

// Only a player with no alliance and no pending invitation can be invited;
// the others' invite button is dim and a tap on it runs nothing.
TEST_F(InvitationRowTest, APlayerWhoCannotBeInvitedHasADimInviteButtonThatIgnoresTaps) {
    struct Case {
        ValueMap record;
        bool invitable;
    };
    const Case cases[] = {
        {player("lord-1", "Free"), true},
        {player("lord-2", "Member", "ABC", "a9"), false},
        {player("lord-3", "Invited", "", "", 12), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.at("nickname").asString());
        Row* row = addRow();
        int invites = 0;
        row->inviteAction = [&invites](Row*) { ++invites; };
        row->updateItem(found(c.record), "abc", 0, 1);
        EXPECT_EQ(bright(row->getLayout(), "Button_11"), c.invitable);
        stagefixture::Touches touches(kHeight);
        EXPECT_TRUE(row->onClick(touches.on(row->getLayout(), "Button_11")));
        EXPECT_EQ(invites, c.invitable ? 1 : 0);
        row->removeFromParent();
    }
}

// With the new join process a found player's row is the new-style one with
// the level; without it the plain row and no level.
TEST_F(InvitationRowTest, TheNewJoinProcessShowsTheLevelOnANewStyleRow) {
    Row* row = addRow();
    row->updateItem(found(player("lord-1", "Kim")), "kim", 0, 1);
    EXPECT_TRUE(row->isNewSearch());
    EXPECT_EQ(row->getLayout()->getName(), "league_new_league19_1");
    EXPECT_EQ(textOf(row->getLayout(), "Label_20"), "Level 12");
    row->removeFromParent();
    frames();

    switchProposedPlayersOff();
    Row* plain = addRow();
    plain->updateItem(found(player("lord-1", "Kim")), "kim", 0, 1);
    EXPECT_FALSE(plain->isNewSearch());
    EXPECT_EQ(plain->getLayout()->getName(), "league_new_league11_1");
    EXPECT_EQ(ui_get_child_widget(plain->getLayout(), "Label_20"), nullptr);
}

// Of ten proposed players only the last carries the refresh button, 205
// points high; a tap on it asks for a new set, and a refill at another index
// drops it.
TEST_F(InvitationRowTest, OnlyTheLastProposedRowCarriesTheRefreshButton) {
    int resets = 0;
    count(Row::kProposedReset, &resets);
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        Row* row = addRow();
        row->updateItem(found(player("lord-1", "Kim")), "", index, 10);
        EXPECT_EQ(row->getKind(), Row::kProposedPlayer);
        EXPECT_EQ(row->getRefreshWidget() != nullptr, index == 9);
        EXPECT_EQ(row->getContentSize().height, index == 9 ? 205.0f : Row::kHeight);
        if (index == 9) {
            stagefixture::Touches touches(kHeight);
            EXPECT_TRUE(row->onClick(touches.on(row->getRefreshWidget(), "Button_5")));
            EXPECT_EQ(resets, 1);
            row->updateItem(found(player("lord-1", "Kim")), "", 3, 10);
            EXPECT_EQ(row->getRefreshWidget(), nullptr);
            EXPECT_EQ(row->getContentSize().height, Row::kHeight);
        }
        row->removeFromParent();
    }
}

// Each button runs its kind's action with the row; a tap on an empty part of
// the row is taken and runs nothing; a tap off the row is not taken; a row
// whose action is empty does nothing.
TEST_F(InvitationRowTest, EachButtonRunsItsActionAndAnyTapOnTheRowIsTaken) {
    std::vector<std::string> ran;
    const auto bind = [&ran](Row* row) {
        row->inviteAction = [&ran](Row* r) { ran.push_back("invite " + r->getTextDataId()); };
        row->acceptAction = [&ran](Row* r) { ran.push_back("accept " + std::to_string(r->getDataIndex())); };
        row->refuseAction = [&ran](Row* r) { ran.push_back("refuse " + std::to_string(r->getDataIndex())); };
        row->cancelAction = [&ran](Row* r) { ran.push_back("cancel " + std::to_string(r->getDataIndex())); };
    };
    struct Case {
        std::function<void(Row*)> fill;
        const char* button;
        const char* ran;
    };
    const Case cases[] = {
        {[](Row* r) { r->updateItem(found(player("lord-4", "Kim")), "kim", 0, 1); }, "Button_11", "invite lord-4"},
        {[](Row* r) { r->updateItem(applicantRecord(applicant(7, "Bo"))); }, "Button_12", "accept 7"},
        {[](Row* r) { r->updateItem(applicantRecord(applicant(7, "Bo"))); }, "Button_13", "refuse 7"},
        {[](Row* r) { r->updateItem(invitedRecord(invited(9, "Ann"))); }, "Button_10", "cancel 9"},
        {[](Row* r) { r->updateItem(invitedRecord(invited(9, "Ann"))); }, "Image_7", nullptr},
    };
    stagefixture::Touches touches(kHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ran.clear();
        Row* row = addRow();
        bind(row);
        c.fill(row);
        EXPECT_TRUE(row->onClick(touches.on(row->getLayout(), c.button)));
        EXPECT_EQ(ran, c.ran != nullptr ? std::vector<std::string>{c.ran} : std::vector<std::string>{});
        EXPECT_FALSE(row->onClick(touches.at(engine::Vec2(320, 1000))));
        row->clearActions();
        ran.clear();
        EXPECT_TRUE(row->onClick(touches.on(row->getLayout(), c.button)));
        EXPECT_TRUE(ran.empty());
        row->removeFromParent();
    }
}

// The settings search's row opens the player's profile or comment wall.
TEST_F(InvitationRowTest, ASettingsRowOpensTheProfileOrTheCommentWallOfItsPlayer) {
    Row* row = addRow();
    row->updateSettingSearchItem(found(player("lord-77", "Lee")));
    stagefixture::Touches touches(kHeight);
    EXPECT_TRUE(row->onClick(touches.on(row->getLayout(), "Button_11")));
    frames();
    auto* lord = dynamic_cast<NewLordInfoLayer*>(screenAt(screen_tag::kNewLordInfoLayer));
    ASSERT_NE(lord, nullptr);
    EXPECT_EQ(lord->getLordId(), "lord-77");
    EXPECT_TRUE(lord->isVisible());
    EXPECT_TRUE(row->onClick(touches.on(row->getLayout(), "Button_14")));
    frames();
    auto* wall = dynamic_cast<UserCommentLayer*>(screenAt(screen_tag::kUserCommentLayer));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getCommentUserId(), "lord-77");
    EXPECT_TRUE(wall->isVisible());
}

// A row that leaves the scene drops its layout and builds it again, with a
// single headline, at its next filling.
TEST_F(InvitationRowTest, ARowBuildsItsLayoutAgainAfterLeavingTheScene) {
    Row* row = addRow();
    row->retain();
    row->updateItem(invitedRecord(invited(9, "Ann")));
    ASSERT_NE(row->getLayout(), nullptr);
    row->removeFromParent();
    EXPECT_EQ(row->getLayout(), nullptr);
    EXPECT_EQ(row->getHeadline(), nullptr);
    scene->addChild(row);
    row->release();
    row->updateItem(invitedRecord(invited(10, "Bea")));
    ASSERT_NE(row->getLayout(), nullptr);
    int headlines = 0;
    for (engine::Node* child : row->getChildren()) headlines += dynamic_cast<AllianceHeadlineWidget*>(child) != nullptr;
    EXPECT_EQ(headlines, 1);
    EXPECT_EQ(textOf(row->getLayout(), "Label_9"), "Bea");
}

}  // namespace

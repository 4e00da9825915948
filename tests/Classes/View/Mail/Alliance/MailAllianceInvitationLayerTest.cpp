// The alliance invitation mail: its card filled once the sheet has loaded,
// refuse and join bright only while the invitation is open, answered only
// on the server's answer (a refusal or the time-out reopens them), join
// while in an alliance, and reply.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../MailStage.h"
#include "Data/Mail/View/SystemMails.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Mail/Alliance/MailAllianceInvitationLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"

namespace {

using N = MailAllianceInvitationScrollLayer::Names;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Builds one alliance invitation as the server would send it. The id also goes in as reply_id, so
// the letter id expected in a request, 62 for invitation(62, ...), matches both fields. The params
// text is passed on as raw JSON, which lets each test choose whether it carries a status and the
// card's figures.
ValueMap invitation(int id, const std::string& params) {
    return {{"id", id},           {"type", 3},
            {"subtype", 3},       {"reply_id", id},
            {"owner", "lord-8"},  {"ownername", "Ragna"},
            {"owner_aid", "a42"}, {"owner_a_name", "Iron|Wolves"},
            {"params", params},   {"datatime", 1000},
            {"viewed", 0}};
}

// Tests put a mail in the store, open the screen on it and then post the sheet's load event. The
// order matters: open() looks the mail up by id, and the tests take the card's body after
// sheetLoaded().
class MailAllianceInvitationLayerTest : public MailStage {
protected:
    // Fills the screen from the stored mail before showing it, then runs frames so the scene
    // settles. The mail must already be stored under this id.
    MailAllianceInvitationLayer* open(int id) {
        MailAllianceInvitationLayer* screen = scene->getMailAllianceInvitationLayer();
        EXPECT_NE(screen, nullptr);
        screen->updateUi(MailDataManager::getInstance()->getMailData_(id), kMailTypeAlliance, kMailDataPlaceList);
        scene->showMailAllianceInvitationLayer();
        frames();
        return screen;
    }
    // Plays the part of the image loader by posting its loaded event with no payload, then runs
    // frames so the waiting screen can fill its card.
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        frames();
    }
    // Wraps the maps into the manager's list form and passes their number along as the count, so
    // the two always agree.
    static void store(const std::vector<ValueMap>& mails) {
        ValueVector list;
        for (const ValueMap& mail : mails) list.emplace_back(mail);
        MailDataManager::getInstance()->addMailListData(kMailTypeAlliance, list, static_cast<int>(mails.size()));
    }
    // Reads the state from the stored mail through a newly built InviteAllianceMail, not from the
    // screen. A test can therefore tell buttons dimmed by a wait from an invitation that is really
    // dealt with.
    static bool answered(int id) {
        return InviteAllianceMail::newInstance(MailDataManager::getInstance()->getMailData_(id))->isDealWith();
    }
};

TEST_F(MailAllianceInvitationLayerTest, TheCardFillsOnceTheSheetHasLoaded) {
    store({invitation(60, R"({"leader_name":"Sven","power":950,"member":1234,"member_max":2000,)"
                          R"("language":"en","banner1":2,"banner2":3,"banner3":4,"status":0})")});
    MailAllianceInvitationLayer* screen = open(60);
    // The sheet has been asked for but its event has not come yet, so the card's texts are read
    // after the next step.
    EXPECT_TRUE(screen->isSheetRequested());
    sheetLoaded();
    ASSERT_NE(screen->getContent(), nullptr);
    engine::Widget* body = screen->getContent()->getBody();
    EXPECT_EQ(textOf(body, N::kAllianceLine), "The alliance Iron|Wolves invites you to join.");
    EXPECT_EQ(textOf(body, N::kPower), "950");
    // Member counts are grouped by thousands, so 1234 of 2000 reads "1,234/2,000". The power of
    // 950 is below a thousand and shows no separator.
    EXPECT_EQ(textOf(body, N::kMembers), "1,234/2,000");
    EXPECT_EQ(textOf(body, N::kLeader), "Sven");
    EXPECT_EQ(textOf(body, N::kSender), "Ragna");
    EXPECT_EQ(titleOf(body, N::kJoin), "Join");
    EXPECT_TRUE(bright(body, N::kRefuse));
    EXPECT_TRUE(bright(body, N::kJoin));
    EXPECT_EQ(textOf(screen->getHeader()->getLayout(), "Label_7"), "Invitation");
    EXPECT_EQ(screen->getContent()->getCommandBar()->getBarType(), MailCommandWidget::kBarNotice);
    const float barY = screen->getContent()->getCommandBar()->getPosition().y;
    // Updating again with the same mail must not shift the command bar, so its y is kept from the
    // first layout and compared afterwards.
    screen->updateUi(MailDataManager::getInstance()->getMailData_(60), kMailTypeAlliance, kMailDataPlaceList);
    EXPECT_FLOAT_EQ(screen->getContent()->getCommandBar()->getPosition().y, barY) << "a refresh keeps the layout";
}

TEST_F(MailAllianceInvitationLayerTest, WithoutStatusTheInvitationCountsAsAnswered) {
    // Empty params carry no status at all. The other tests pass status 0 to get an open
    // invitation, so a missing status must not be read as 0.
    store({invitation(61, "{}")});
    MailAllianceInvitationLayer* screen = open(61);
    sheetLoaded();
    EXPECT_FALSE(bright(screen->getContent()->getBody(), N::kRefuse));
    EXPECT_FALSE(bright(screen->getContent()->getBody(), N::kJoin));
}

// Runs each way a wait can end through the same steps: open, tap twice, check the waiting state,
// end the wait, check the result. Success marks the mail as dealt with, while a refusal or the
// time-out gives the buttons back.
TEST_F(MailAllianceInvitationLayerTest, RefuseAndJoinAreAnsweredOnlyOnTheirAnswer) {
    struct Case {
        const char* label;
        const char* button;
        const char* sent;
        // The action that ends the wait, either a posted notification or a move of the clock.
        std::function<void()> end;
        // Also decides the expected look of the join button: true means it stays dim, false means
        // it is bright again.
        bool answeredAfter;
    };
    const Case cases[] = {
        {"refuse, answered", N::kRefuse, "rai {alliance_id:\"a42\",operating_letter_id:62}",
         [] { engine::NotificationCenter::getInstance().postNotification("ui_refuse_alliance_invite"); }, true},
        {"refuse, refused", N::kRefuse, "rai {alliance_id:\"a42\",operating_letter_id:62}",
         [] { engine::NotificationCenter::getInstance().postNotification("ui_refuse_alliance_invite_error"); }, false},
        {"join, refused", N::kJoin, "ja {alliance_id:\"a42\",from_invited_letter_id:62}",
         [] { engine::NotificationCenter::getInstance().postNotification("ui_join_alliance_error"); }, false},
        {"join, time-out", N::kJoin, "ja {alliance_id:\"a42\",from_invited_letter_id:62}", [] {
             // Moves the test clock by the whole time-out instead of really waiting; the frames
             // that follow let the screen notice it.
             engine::Clock::advance(RequestWait::kTimeoutMs);
             frames();
         }, false},
        {"join, answered", N::kJoin, "ja {alliance_id:\"a42\",from_invited_letter_id:62}",
         [] { engine::NotificationCenter::getInstance().postNotification("ui_join_alliance_ok"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case uses mail 62, and a case that ended in success leaves it answered. Without the
        // reset the next case could start from a closed invitation.
        MailDataManager::getInstance()->resetAllData();
        store({invitation(62, R"({"status":0})")});
        MailAllianceInvitationLayer* screen = open(62);
        sheetLoaded();
        engine::Widget* body = screen->getContent()->getBody();
        // Throws away whatever opening the screen sent, so the comparison below sees the requests
        // of the taps alone.
        takeSent();
        tap(body, c.button);
        // The second tap falls into the wait started by the first and must add no request.
        tap(body, c.button);
        EXPECT_EQ(takeSent(), std::vector<std::string>{c.sent}) << "one request per wait";
        EXPECT_FALSE(bright(body, N::kRefuse));
        // The buttons are already dim here although the stored mail is still open, so the dimming
        // comes from the wait and not from the mail's state.
        EXPECT_FALSE(answered(62)) << "not before the answer";
        c.end();
        frames();
        // The wait must be over after a success as well as after a failure. The body fetched
        // before the taps is read again below, so the card has to be updated in place.
        EXPECT_EQ(screen->getContent()->getWaiting(), MailAllianceInvitationScrollLayer::kWaitingNone);
        EXPECT_EQ(answered(62), c.answeredAfter);
        EXPECT_EQ(bright(body, N::kJoin), !c.answeredAfter);
        // Closes the screen so that the next case opens it anew on its own mail.
        scene->closeMailAllianceInvitationLayer();
        frames();
    }
}

TEST_F(MailAllianceInvitationLayerTest, JoiningWhileInAnAllianceOnlyTellsSo) {
    // Puts the player in alliance a1, which is not the inviting a42. Being in an alliance is
    // enough to stop the join.
    AllianceDataManager::getInstance()->setAllianceId("a1");
    store({invitation(63, R"({"status":0})")});
    MailAllianceInvitationLayer* screen = open(63);
    sheetLoaded();
    takeSent();
    tap(screen->getContent()->getBody(), N::kJoin);
    EXPECT_EQ(alerts, std::vector<std::string>{"A200036/W103008/B100033"});
    // The alert replaces the request. As nothing was sent no wait begins, which is why the join
    // button must still be bright.
    EXPECT_TRUE(takeSent().empty());
    EXPECT_TRUE(bright(screen->getContent()->getBody(), N::kJoin));
    // The alert is pressed away before the reply is tapped on the screen beneath it.
    ASSERT_TRUE(alerts.pressTop());

    tap(screen->getContent()->getBody(), N::kReply);
    auto* compose = dynamic_cast<MailWriteLayer*>(screenAt(screen_tag::kMailWriteLayer));
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(compose->getWriteType(), MailWriteLayer::REPLY_MAIL);
    // The compose screen must point back to the invitation itself, so the source is the id stored
    // above, 63.
    EXPECT_EQ(compose->getSourceMailId(), 63);
}

}  // namespace

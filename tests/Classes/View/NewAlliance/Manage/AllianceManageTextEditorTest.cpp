// The two announcement editors: the record's text and its byte counter on
// opening and after every change, one save however often it is tapped, the
// text stored only when the server accepts it, every wait ending on the
// answer, the refusal or the time-out, and the empty news announcement,
// which is not sent, leaving no wait behind.

#include "ManageStage.h"
#include "Plugin/SFSClient.h"
#include "View/NewAlliance/Manage/AllianceManageDescLayer.h"
#include "View/NewAlliance/Manage/AllianceManageNewsAnnouncementLayer.h"

namespace {

// What differs between the two editors.
struct Editor {
    // Names the editor in a failure, since every looping test runs its body once per editor.
    const char* trace;
    void (*open)(MainScene&);
    // Tag under which the screen is looked up, both to get the editor and to see that it has
    // closed.
    int tag;
    // Name of the one parameter the save request carries, which tells the two editors' requests
    // apart.
    const char* key;
    // The single alert expected after an accepted save, as the test's alert list records it. The
    // two editors differ in its middle part.
    const char* confirmation;
    // Reads and writes the editor's own field of the record, so the shared test bodies need not
    // know which announcement they handle.
    std::string (*read)(const AllianceData&);
    void (*write)(AllianceData&, const std::string&);
};
// Tests that loop over this table cover both editors. The one about empty text picks them by
// position, so the order matters: the announcement first, the news announcement second.
const Editor kEditors[] = {
    {"announcement", [](MainScene& scene) { scene.showAllianceManageDescLayer(); },
     screen_tag::kAllianceManageDescLayer, "announcement", "A200034/A200035/B100033",
     [](const AllianceData& alliance) { return alliance.getAnnouncement(); },
     [](AllianceData& alliance, const std::string& text) { alliance.setAnnouncement(text); }},
    {"news announcement", [](MainScene& scene) { scene.showAllianceManageNewsAnnouncementLayer(); },
     screen_tag::kAllianceManageNewsAnnouncementLayer, "news_announcement", "A200034/W30009/B100033",
     [](const AllianceData& alliance) { return alliance.getNewsAnnouncement(); },
     [](AllianceData& alliance, const std::string& text) { alliance.setNewsAnnouncement(text); }},
};

class AllianceManageTextEditorTest : public ManageStage {
protected:
    // Puts the text into the record first, because the editor fills its box from there when it
    // opens. The result is null if the screen did not come up or is of another type.
    AllianceManageTextEditorLayer* open(const Editor& editor, const std::string& text) {
        member(5);
        AllianceData& alliance = *AllianceDataManager::getInstance()->getAllianceData();
        editor.write(alliance, text);
        editor.open(*scene);
        frames();
        return shownEditor(editor);
    }
    AllianceManageTextEditorLayer* shownEditor(const Editor& editor) const {
        return dynamic_cast<AllianceManageTextEditorLayer*>(screenAt(editor.tag));
    }
    // Reads the record, not the edit box, so a test can tell what was saved from what is merely
    // typed.
    static std::string stored(const Editor& editor) {
        const AllianceData& alliance = *AllianceDataManager::getInstance()->getAllianceData();
        return editor.read(alliance);
    }
    static std::string counter(AllianceManageTextEditorLayer* layer) { return textOf(layer->getForm(), "Label_3"); }
    // Builds the expected counter from the byte count and the limit of 500: counted(30) fills the
    // text with "30" and "500".
    static std::string counted(int bytes) {
        return game::ui::getText("900300", std::vector<std::string>{std::to_string(bytes), "500"});
    }
    // Closes through the cancel button, as a player would. It does nothing but run the frames when
    // the editor has already gone, so it may follow a save that closed the screen.
    void close(const Editor& editor) {
        if (shownEditor(editor) != nullptr) tapNode(shownEditor(editor)->getCancelButton());
        frames();
    }
};

TEST_F(AllianceManageTextEditorTest, EachEditorShowsTheRecordsTextAndCountsItsBytes) {
    for (const Editor& editor : kEditors) {
        SCOPED_TRACE(editor.trace);
        AllianceManageTextEditorLayer* layer = open(editor, "Welcome");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getEditBox()->getText(), "Welcome");
        // "Welcome" is seven one-byte letters, so the counter is already right before anything is
        // typed.
        EXPECT_EQ(counter(layer), counted(7));
        // Ten characters of three bytes each count as 30.
        layer->getEditBox()->openKeyboard();
        while (!layer->getEditBox()->getText().empty()) ASSERT_TRUE(view->pressBackspace());
        // Checked while the keyboard is still open: the counter follows each deletion instead of
        // waiting for the editing to finish.
        EXPECT_EQ(counter(layer), counted(0));
        ASSERT_TRUE(view->typeText("\u4e00\u4e8c\u4e09\u56db\u4e94\u516d\u4e03\u516b\u4e5d\u5341"));
        layer->getEditBox()->closeKeyboard();
        // A count of characters would give 10 here; the escapes are each three bytes in UTF-8,
        // which makes 30.
        EXPECT_EQ(counter(layer), counted(30));
        EXPECT_EQ(layer->getSaveButton()->getTitleText(), text("L10022"));
        EXPECT_EQ(layer->getCancelButton()->getTitleText(), text("L10021"));
        close(editor);
        EXPECT_EQ(shownEditor(editor), nullptr);
        // Neither typing nor cancelling sends anything; a request goes out only through the save
        // button.
        EXPECT_TRUE(sentOf("as").empty());
    }
}

TEST_F(AllianceManageTextEditorTest, ASaveIsSentOnceAndStoredWhenAccepted) {
    for (const Editor& editor : kEditors) {
        SCOPED_TRACE(editor.trace);
        // The alert list is compared as a whole at the end of the round, so the first editor's
        // confirmation must not still be in it for the second.
        alerts.clear();
        AllianceManageTextEditorLayer* layer = open(editor, "Old");
        ASSERT_NE(layer, nullptr);
        layer->getEditBox()->setText("New words");
        tapNode(layer->getSaveButton());
        // Tapped again while the first save is unanswered; the request count below shows that it
        // was ignored.
        tapNode(layer->getSaveButton());
        const auto sent = sentOf("as");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].second, (engine::ValueMap{{editor.key, "New words"}}));
        EXPECT_TRUE(layer->isWaiting());
        EXPECT_NE(layer->getWaitingMark(), nullptr);
        answer("eas", {{"flag", true}});
        frames();
        // The accepted save closes the editor, so from here on the test looks it up by tag and no
        // longer touches the layer pointer.
        EXPECT_EQ(shownEditor(editor), nullptr);
        EXPECT_EQ(stored(editor), "New words");
        EXPECT_EQ(alerts, (std::vector<std::string>{editor.confirmation}));
    }
}

TEST_F(AllianceManageTextEditorTest, AnAcceptedSaveStoresWhatWasSentEvenWhenTheBoxChangedSince) {
    for (const Editor& editor : kEditors) {
        SCOPED_TRACE(editor.trace);
        // The last save's alert goes, so that the taps reach the screen.
        alerts.clear();
        AllianceManageTextEditorLayer* layer = open(editor, "Old");
        ASSERT_NE(layer, nullptr);
        layer->getEditBox()->setText("Sent words");
        tapNode(layer->getSaveButton());
        // Makes sure that the save is out before the text changes, otherwise the typing below
        // would simply be part of it.
        ASSERT_EQ(sentOf("as").size(), 1u);
        // Typed while the answer is awaited.
        layer->getEditBox()->openKeyboard();
        // The box now holds "Sent words and more" while the request carried "Sent words". The
        // editor must therefore remember what it sent and not read the box again when the answer
        // comes.
        ASSERT_TRUE(view->typeText(" and more"));
        layer->getEditBox()->closeKeyboard();
        answer("eas", {{"flag", true}});
        frames();
        EXPECT_EQ(stored(editor), "Sent words");
        // Works whether or not the accepted save has already closed the editor.
        close(editor);
    }
}

TEST_F(AllianceManageTextEditorTest, ASaveNotAcceptedKeepsTheRecordAndSaveWorksAgain) {
    for (const Editor& editor : kEditors) {
        // The list needs one common type, so the unary plus turns each lambda into a plain pointer
        // to a function taking a bool, like answerFlag. The lambdas ignore that argument; just
        // answerFlag uses the false passed below. With two editors this makes six rounds.
        for (const auto& end : {ManageStageEnds::answerFlag, +[](bool) { ManageStageEnds::refuseSetting(); },
                                +[](bool) { ManageStageEnds::timeOut(); }}) {
            // A connection of its own: the last case's save sent again awaits no answer on it.
            SFSClient::getInstance()->disconnect();
            AllianceManageTextEditorLayer* layer = open(editor, "Old");
            ASSERT_NE(layer, nullptr);
            layer->getEditBox()->setText("New words");
            tapNode(layer->getSaveButton());
            ASSERT_EQ(sentOf("as").size(), 1u);
            end(false);
            // The layer pointer is used again below, which is valid only while the editor is still
            // open.
            ASSERT_NE(shownEditor(editor), nullptr);
            EXPECT_FALSE(layer->isWaiting());
            EXPECT_EQ(layer->getWaitingMark(), nullptr);
            EXPECT_EQ(stored(editor), "Old");
            // The typed text survives the failed save, so the player can save again without
            // writing it anew.
            EXPECT_EQ(layer->getEditBox()->getText(), "New words");
            // The confirmation belongs to an accepted save alone; a failed one must not show it.
            EXPECT_TRUE(alerts.empty());
            tapNode(layer->getSaveButton());
            // sentOf counts from its previous call, so one means that the retry itself went out.
            EXPECT_EQ(sentOf("as").size(), 1u);
            // The retry is still unanswered here, which the disconnect at the start of the next
            // round takes care of.
            close(editor);
        }
    }
}

TEST_F(AllianceManageTextEditorTest, AnEmptyAnnouncementIsSentButAnEmptyNewsAnnouncementIsNot) {
    AllianceManageTextEditorLayer* layer = open(kEditors[0], "Old");
    ASSERT_NE(layer, nullptr);
    layer->getEditBox()->setText("");
    tapNode(layer->getSaveButton());
    const auto sent = sentOf("as");
    // Reading the requests here also uses them up, so the empty list expected for the second
    // editor is not disturbed by this save.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second, (engine::ValueMap{{"announcement", ""}}));
    // Cancelled with its save still waiting, so that the second editor opens without this one in
    // place.
    close(kEditors[0]);

    layer = open(kEditors[1], "Old");
    ASSERT_NE(layer, nullptr);
    layer->getEditBox()->setText("");
    tapNode(layer->getSaveButton());
    EXPECT_TRUE(sentOf("as").empty());
    // Nothing went out, so nothing is awaited.
    EXPECT_FALSE(layer->isWaiting());
    EXPECT_EQ(layer->getWaitingMark(), nullptr);
}

TEST_F(AllianceManageTextEditorTest, CancelClosesEvenWhileASaveWaits) {
    AllianceManageTextEditorLayer* layer = open(kEditors[0], "Old");
    ASSERT_NE(layer, nullptr);
    // The text was not changed since opening, yet the save is sent and starts a wait.
    tapNode(layer->getSaveButton());
    ASSERT_TRUE(layer->isWaiting());
    close(kEditors[0]);
    EXPECT_EQ(shownEditor(kEditors[0]), nullptr);
    // The late answer finds no editor and stores nothing.
    answer("eas", {{"flag", true}});
    EXPECT_EQ(stored(kEditors[0]), "Old");
}

}  // namespace

// The edit-mode bar of a mail list over its shipped layout: the panel by
// category, the checked ids and the all-checked flag with their mark and
// count, and which command each panel's images call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Mail/MailStage.h"
#include "View/Widget/Mail/MailOverviewCommandWidget.h"

namespace {

using Bar = MailOverviewCommandWidget;
using N = Bar::Names;

// Puts a fresh bar on the mail stage and writes down every callback as a short text, so a test can
// compare the whole run of commands, with their ids, in one go.
class MailOverviewCommandWidgetTest : public MailStage {
protected:
    void SetUp() override {
        MailStage::SetUp();
        bar = Bar::create();
        // Ends SetUp here if the bar cannot be made, since the lines below use it.
        ASSERT_NE(bar, nullptr);
        scene->addChild(bar, 5000);
        bar->onCheckAll = [this](bool on) { calls.push_back(std::string("all ") + (on ? "on" : "off")); };
        bar->onDelete = [this](const Bar::Ids& ids) { calls.push_back("delete " + list(ids)); };
        bar->onRead = [this](const Bar::Ids& ids) { calls.push_back("read " + list(ids)); };
        bar->onCollect = [this](const Bar::Ids& ids) { calls.push_back("collect " + list(ids)); };
        bar->onWrite = [this]() { calls.push_back("write"); };
    }
    // Joins the ids with commas in the order the set of ids gives them: 1 and 3 become "1,3".
    static std::string list(const Bar::Ids& ids) {
        std::string out;
        for (int id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
        return out;
    }
    // Looked up anew on each call, because updateCommand changes which panel is the current one.
    engine::Widget* panel() const { return ui_get_child_widget(bar->getLayout(), bar->getPanelName()); }
    bool tapIn(const char* name) {
        return tapOn(ui_get_child_widget(panel(), name), [this](engine::Touch* t) { return bar->onClick(t); });
    }
    std::string count() const { return textOf(panel(), N::kCount); }
    Bar* bar = nullptr;
    std::vector<std::string> calls;
};

TEST_F(MailOverviewCommandWidgetTest, EachCategoryShowsItsPanelAndItsCommands) {
    struct Case {
        MailType type;
        const char* panel;
        std::vector<std::string> calls;  // delete, read, then "Image_11" when the panel has it
    };
    // Image_11 means something different by panel: in Panel_1 it writes a mail, in Panel_6 it
    // collects. Panel_3 has no such image, so its cases expect two commands.
    const Case cases[] = {
        {kMailTypeInbox, "Panel_1", {"delete 7", "read 7", "write"}},
        {kMailTypeBattleReport, "Panel_3", {"delete 7", "read 7"}},
        {kMailTypeAlliance, "Panel_3", {"delete 7", "read 7"}},
        {kMailTypeSystem, "Panel_6", {"delete 7", "read 7", "collect 7"}},
        {kMailTypeOfficial, "Panel_6", {"delete 7", "read 7", "collect 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        calls.clear();
        // Checks an id before the change of category, so that the emptiness expected after it
        // proves that updateCommand clears the ids.
        bar->addCheckedMailId(3);
        bar->updateCommand(c.type);
        EXPECT_EQ(bar->getPanelName(), c.panel);
        EXPECT_TRUE(bar->getCheckedMailIds().empty()) << "each panel starts with nothing checked";
        // Walks through all six panels, so one left visible from the previous category fails too.
        for (int i = 1; i <= 6; ++i) {
            const std::string name = "Panel_" + std::to_string(i);
            EXPECT_EQ(shown(bar->getLayout(), name), name == c.panel) << name;
        }
        bar->addCheckedMailId(7);
        EXPECT_TRUE(tapIn("Image_Delete"));
        EXPECT_TRUE(tapIn("Image_12"));
        if (ui_get_child_widget(panel(), "Image_11") != nullptr) { EXPECT_TRUE(tapIn("Image_11")); }
        // The tap is taken, yet the list below holds no "all" entry: the panel around the check
        // box does not toggle it.
        EXPECT_TRUE(tapIn(N::kCheckAllPanel)) << "a tap on the panel off its buttons is taken";
        EXPECT_EQ(calls, c.calls);
    }
    // The name is the one left from the last case, the official mails.
    bar->updateCommand(kMailTypeSaved);
    EXPECT_EQ(bar->getPanelName(), "Panel_6") << "the saved mails name no panel";
}

TEST_F(MailOverviewCommandWidgetTest, CheckedIdsCountOnceAndUncheckingOneClearsCheckAll) {
    bar->updateCommand(kMailTypeInbox);
    EXPECT_EQ(count(), "0");
    // The tap turns the flag on; the ids are added separately by the test.
    EXPECT_TRUE(tapIn(N::kCheckAll));
    EXPECT_TRUE(bar->isAllChecked());
    bar->addCheckedMailIds({1, 2, 3});
    // The id 2 is already checked, so the count stays at 3.
    bar->addCheckedMailId(2);
    EXPECT_EQ(count(), "3");
    EXPECT_TRUE(shown(panel(), N::kCheckAllMark));
    // One id less means that no longer everything is checked, so the flag and its mark go off
    // together with the count.
    bar->removeCheckedMailId(2);
    EXPECT_FALSE(bar->isAllChecked());
    EXPECT_FALSE(shown(panel(), N::kCheckAllMark));
    EXPECT_EQ(count(), "2");
    calls.clear();
    tapIn("Image_Delete");
    EXPECT_EQ(calls, std::vector<std::string>{"delete 1,3"});
    // Starts over with the flag off, to show that adding ids does not turn it on.
    bar->clearCheckedMailIds();
    bar->addCheckedMailIds({1, 3});
    EXPECT_FALSE(bar->isAllChecked()) << "checking every row one by one is not check-all";
    // This bar had no updateCommand, so it has no current panel.
    Bar* fresh = Bar::create();
    scene->addChild(fresh);
    EXPECT_FALSE(tapOn(fresh, [fresh](engine::Touch* t) { return fresh->onClick(t); })) << "no panel, no tap";
}

}  // namespace

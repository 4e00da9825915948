// The alliance language picker: its rows of the language table, the single
// mark moved by taps or set by code, and the choice handed back to the
// opener on confirm, only while the opener is open.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AllianceJoinStage.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"

namespace {

using Choice = std::pair<std::string, std::string>;

// Each test gets a fresh fixture, so `handed` starts empty per test but carries over between the
// cases of one loop. The callback set in open() appends to it when confirm() is tapped.
class LanguagePicker : public AllianceJoinStage {
protected:
    // The picker opened as the creation form opens it.
    NewAllianceLanguageLayer* open(const std::string& code) {
        // A value-returning helper can't use ASSERT_NE, so the null case is recorded as a failure
        // and then returned. Callers assert on the result before using it.
        NewAllianceLanguageLayer* picker = scene->getNewAllianceLanguageLayer();
        EXPECT_NE(picker, nullptr);
        if (picker == nullptr) return nullptr;
        // An empty code skips the call altogether, leaving the picker with no selection made by
        // the test.
        if (!code.empty()) picker->setCurSelectLanguageCode(code);
        // No lifetime argument is passed here, unlike in AClosedOpenerGetsNoChoice.
        picker->setLanguageFunc([this](const std::string& key, const std::string& code) {
            handed.emplace_back(key, code);
        });
        scene->showNewAllianceLanguageLayer();
        frames();
        return picker;
    }
    // Returns every marked row, not just the first, so a stale second mark makes a comparison
    // fail.
    static std::vector<std::string> markedRows(NewAllianceLanguageScrollLayer* list) {
        std::vector<std::string> out;
        for (const auto& [key, row] : list->getRows()) {
            if (stagefixture::WidgetQueries::shown(row, "Image_5")) out.push_back(key);
        }
        return out;
    }
    void confirm(NewAllianceLanguageLayer* picker) { tapNode(picker->getConfirmButton()); }

    // Kept as a list so that a callback run twice, or not at all, is told apart from a single
    // call.
    std::vector<Choice> handed;
};

TEST_F(LanguagePicker, ListsOneRowPerLanguageNameInTableOrderWithAlternatingBackgrounds) {
    NewAllianceLanguageLayer* picker = open("");
    ASSERT_NE(picker, nullptr);
    NewAllianceLanguageScrollLayer* list = picker->getLanguageList();
    ASSERT_NE(list, nullptr);
    // Fewer rows than table entries: the last row checked below has index 34, yet there are 31
    // rows, because entries repeating a name get none.
    EXPECT_EQ(list->getRows().size(), 31u);
    // Rows from the top down follow the table; the first of each name has the row.
    std::vector<std::pair<float, std::string>> byHeight;
    // Heights are negated so that the ascending sort puts the topmost row, with the largest y,
    // first.
    for (const auto& [key, row] : list->getRows()) byHeight.emplace_back(-row->getPositionY(), key);
    std::sort(byHeight.begin(), byHeight.end());
    EXPECT_EQ(byHeight.front().second, "135119");
    EXPECT_EQ(byHeight[1].second, "115000");
    EXPECT_EQ(byHeight[3].second, "115002");
    EXPECT_EQ(byHeight.back().second, "115029");
    struct Case {
        const char* key;
        int index;
    };
    // The index is the entry's place in the table, not the row's place on screen: 115002 is the
    // fourth row from the top but has index 5, since entries 3 and 4 add no row. Its odd index
    // shows Image_3 and hides Image_2.
    for (const Case& c : {Case{"135119", 0}, Case{"115000", 1}, Case{"115001", 2}, Case{"115002", 5},
                          Case{"115003", 8}, Case{"115004", 9}, Case{"115029", 34}}) {
        SCOPED_TRACE(c.key);
        engine::Widget* row = list->getRow(c.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getDataIndex(), c.index);
        EXPECT_EQ(stagefixture::WidgetQueries::shown(row, "Image_2"), c.index % 2 == 0);
        EXPECT_EQ(stagefixture::WidgetQueries::shown(row, "Image_3"), c.index % 2 != 0);
        EXPECT_EQ(stagefixture::WidgetQueries::textOf(row, "Label_3"), text(c.key));
    }
    EXPECT_TRUE(markedRows(list).empty());
    EXPECT_EQ(stagefixture::WidgetQueries::titleOf(picker->getConfirmButton(), "Button_3"), text("B100033"));
}

TEST_F(LanguagePicker, ConfirmHandsTheSelectedEntryBackAndCloses) {
    struct Case {
        const char* label;
        const char* code;
        const char* tappedKey;  // "" for no tap
        Choice handed;
        std::vector<std::string> marked;
    };
    // Several codes can share one name, so the handed code depends on how the row was chosen.
    // Setting "zh-tw" keeps that exact code, while tapping the same row 115002 replaces it with
    // "zh-CHT". With an unknown code, confirm still calls back once, with two empty strings.
    const Case cases[] = {
        {"a shared code marks its name's row", "zh-tw", "", {"115002", "zh-tw"}, {"115002"}},
        {"a tap selects the name's first code", "zh-tw", "115002", {"115002", "zh-CHT"}, {"115002"}},
        {"all may be chosen", "all", "", {"135119", "all"}, {"135119"}},
        {"an unknown code selects nothing", "xx", "", {"", ""}, {}},
        {"a second row takes the only mark", "en", "115006", {"115006", "de"}, {"115006"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, the second case would compare two choices against one.
        handed.clear();
        NewAllianceLanguageLayer* picker = open(c.code);
        ASSERT_NE(picker, nullptr);
        NewAllianceLanguageScrollLayer* list = picker->getLanguageList();
        if (*c.tappedKey != '\0') tap(list->getRow(c.tappedKey), "Image_4");
        // The marks are read before confirm, which closes the picker.
        EXPECT_EQ(markedRows(list), c.marked);
        confirm(picker);
        EXPECT_EQ(handed, std::vector<Choice>{c.handed});
        frames();
        EXPECT_EQ(screenAt(screen_tag::kNewAllianceLanguageLayer), nullptr);
    }
}

TEST_F(LanguagePicker, AClosedOpenerGetsNoChoice) {
    NewAllianceLanguageLayer* picker = scene->getNewAllianceLanguageLayer();
    ASSERT_NE(picker, nullptr);
    // Only the pointer's lifetime matters; the value 0 is never read.
    auto openerLife = std::make_shared<int>(0);
    int calls = 0;
    picker->setLanguageFunc([&calls](const std::string&, const std::string&) { ++calls; }, openerLife);
    picker->setCurSelectLanguageCode("fr");
    scene->showNewAllianceLanguageLayer();
    frames();
    // This drops the test's own reference after the picker has been shown. The picker must
    // therefore watch the opener without keeping it alive, or the callback would still run.
    openerLife.reset();  // the creation form closed meanwhile
    confirm(picker);
    EXPECT_EQ(calls, 0);
    frames();
    // The picker closes on confirm even though nobody receives the choice.
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceLanguageLayer), nullptr);
}

}  // namespace

// The find tab: paging the alliance list through the cache and the server,
// the keyword search with its limits and its empty result, the list shown by
// the search text, and the paging bar's buttons and typed pages.

#include <string>
#include <vector>

#include "AllianceListStage.h"
#include "Constants/GameLookupUtils.h"
#include "core/Clock.h"
#include "ui/EditBox.h"
#include "View/Building/JoinAllianceWindowWidget.h"

namespace {

// Drives the find tab from both sides: the helpers open a list or type into the box, and the tests
// answer the requests and look at what is shown. takeSent empties the record of requests, so an
// expectation covers what went out since the last call.
class AllianceSearch : public AllianceListStage {
protected:
    // The prefix and an index make each row, so rows("p1-", 2) gives p1-0 and p1-1, and a test can
    // tell from a row which page it came from.
    static std::vector<ValueMap> rows(const std::string& prefix, int count) {
        std::vector<ValueMap> out;
        for (int i = 0; i < count; ++i) out.push_back(alliance(prefix + std::to_string(i), 1));
        return out;
    }
    // Pages of 2 alliances out of 10 (5 pages), the first one shown.
    NewAllianceJoinListLayer* openFivePages() {
        if (openSearch() == nullptr) return nullptr;
        // The requests of the opening itself are dropped here, so that sentPages later sees paging
        // alone.
        takeSent();
        answerList(page(0, 10, 2, rows("p0-", 2)));
        return search->getAllianceList();
    }
    // Takes all the sent requests but keeps just the page numbers of the "gal" ones, so a second
    // call in a row returns an empty list. The numbers are indexes from 0, while the pager shows
    // them from 1.
    std::vector<int> sentPages() {
        std::vector<int> pages;
        for (const auto& entry : takeSent()) {
            if (entry.first == "gal") pages.push_back(entry.second.at("page").asInt());
        }
        return pages;
    }
    // setText alone does not reach the layer, so its delegate is called by hand. A failed ASSERT
    // leaves this helper only, not the test that called it.
    void type(const std::string& text) {
        engine::EditBox* box = search->getEditBox();
        ASSERT_NE(box, nullptr);
        box->setText(text);
        search->editBoxTextChanged(box, text);
    }
    void pressReturn(const std::string& text) {
        type(text);
        search->editBoxReturn(search->getEditBox());
        frames();
    }
};

TEST_F(AllianceSearch, TheFirstPageIsAlwaysAskedAndCachedPagesShowAtOnce) {
    NewAllianceJoinListLayer* list = openFivePages();
    ASSERT_NE(list, nullptr);
    NewAllianceDownPageWidget* pager = search->getDownBarPageWidget();
    EXPECT_EQ(pager->getCurrentPage(), 1);
    EXPECT_EQ(pager->getTotalPages(), 5);
    search->downBarClickFunc(NewAllianceDownPageWidget::AFTER, 0);
    search->downBarClickFunc(NewAllianceDownPageWidget::AFTER, 0);  // ignored while the page loads
    // Two taps give one request, for index 1, which is page 2 on the pager.
    EXPECT_EQ(sentPages(), std::vector<int>{1});
    EXPECT_NE(list->getPageWaitingSprite(), nullptr);
    answerList(page(1, 10, 2, rows("p1-", 2)));
    EXPECT_EQ(list->getPageWaitingSprite(), nullptr);
    EXPECT_EQ(pager->getCurrentPage(), 2);
    ASSERT_NE(rowOf(list, "p1-0"), nullptr);
    // Page 1 is asked again; page 2 (index 1) comes from the cache.
    search->downBarClickFunc(NewAllianceDownPageWidget::FIRST, 0);
    EXPECT_EQ(sentPages(), std::vector<int>{0});
    answerList(page(0, 10, 2, rows("p0-", 2)));
    // PAGE takes the number as the pager shows it, so 2 means index 1, whose rows came in above
    // and need no request.
    search->downBarClickFunc(NewAllianceDownPageWidget::PAGE, 2);
    EXPECT_TRUE(sentPages().empty());
    EXPECT_NE(rowOf(list, "p1-1"), nullptr);
    // The last page, and pages beyond the ends, which are ignored.
    search->downBarClickFunc(NewAllianceDownPageWidget::END, 0);
    EXPECT_EQ(sentPages(), std::vector<int>{4});
    answerList(page(4, 10, 2, rows("p4-", 2)));
    search->downBarClickFunc(NewAllianceDownPageWidget::AFTER, 0);
    search->downBarClickFunc(NewAllianceDownPageWidget::PAGE, 9);
    EXPECT_TRUE(sentPages().empty());
}

TEST_F(AllianceSearch, ARefusedOrUnansweredPageLetsPagingWorkAgain) {
    for (bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "no answer");
        NewAllianceJoinListLayer* list = openFivePages();
        ASSERT_NE(list, nullptr);
        search->downBarClickFunc(NewAllianceDownPageWidget::AFTER, 0);
        EXPECT_EQ(sentPages(), std::vector<int>{1});
        if (refused) {
            engine::NotificationCenter::getInstance().postNotification("ui_get_alliance_list_error", nullptr);
        } else {
            // 31 s without an answer; the frames that follow let the list notice it and drop its
            // wait.
            engine::Clock::advance(31000);
        }
        frames();
        EXPECT_FALSE(list->isPageLoading());
        EXPECT_EQ(list->getPageWaitingSprite(), nullptr);
        // The failed page was neither shown nor cached: the same tap asks for index 1 again.
        search->downBarClickFunc(NewAllianceDownPageWidget::AFTER, 0);
        EXPECT_EQ(sentPages(), std::vector<int>{1});
        scene->closeNewAllianceSearchLayer();
        frames();
    }
}

TEST_F(AllianceSearch, AKeywordSearchStartsOnlyWithThreeCharactersAndOnceAtATime) {
    ASSERT_NE(openFivePages(), nullptr);
    struct Case {
        const char* typed;
        bool sent;
        const char* keyword;
    };
    // Two letters of three bytes each are two characters, fewer than three.
    const Case cases[] = {
        {"ab", false, ""}, {"\xe7\x8e\x8b\xe5\x9b\xbd", false, ""}, {"     ", false, ""}, {"  x  ", true, "x"}};
    // The length is counted on the text as typed, and the keyword is trimmed afterwards: "  x  "
    // has five characters and goes out as "x", while five blanks are long enough but leave nothing
    // to search for.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        pressReturn(c.typed);
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) { EXPECT_EQ(sent[0].second.at("keywords").asString(), c.keyword); }
    }
    EXPECT_TRUE(search->isSearching());
    pressReturn("iron");  // a search is running: nothing more is sent
    EXPECT_TRUE(takeSent().empty());
    answerList(page(0, 0, 20, {}, "x"));
    EXPECT_FALSE(search->isSearching());
    // Three such letters are three characters.
    const std::string wide = "\xe7\x8e\x8b\xe5\x9b\xbd\xe5\x9f\x8e";
    pressReturn(wide);
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.at("keywords").asString(), wide);
}

TEST_F(AllianceSearch, AnEmptyResultShowsTheTipAndAFoundOneHidesIt) {
    ASSERT_NE(openFivePages(), nullptr);
    pressReturn("zzz");
    takeSent();
    answerList(page(0, 0, 20, {}, "zzz"));
    NewAllianceJoinSearchListLayer* found = search->getKeywordList();
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->isVisible());
    EXPECT_FALSE(search->getAllianceList()->isVisible());
    ASSERT_NE(found->getEmptyTip(), nullptr);
    EXPECT_TRUE(found->getEmptyTip()->isVisible());
    EXPECT_EQ(stagefixture::WidgetQueries::textOf(found->getEmptyTip(), "Label_4"),
              game::ui::getText("135113", std::vector<std::string>{"zzz"}));
    for (const char* name : {"Label_9", "Label_10"}) {
        EXPECT_TRUE(stagefixture::WidgetQueries::shown(search->getSearchBand(), name)) << name;
    }
    EXPECT_FALSE(search->getDownBarPageWidget()->getLayout()->isVisible());  // 0 of 0
    pressReturn("iron");
    // One alliance is found: the same result list is used again, so the pointer taken above stays
    // good, and its tip goes.
    answerList(page(0, 1, 20, {alliance("s1", 0)}, "iron"));
    EXPECT_FALSE(found->getEmptyTip()->isVisible());
    EXPECT_NE(rowOf(found, "s1"), nullptr);
    EXPECT_FALSE(stagefixture::WidgetQueries::shown(search->getSearchBand(), "Label_9"));
    // Clearing the text shows the alliance list again without a request.
    takeSent();
    // No return is pressed here; the change to an empty text is enough to switch the lists.
    type("");
    frames();
    EXPECT_TRUE(search->getAllianceList()->isVisible());
    EXPECT_FALSE(found->isVisible());
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(AllianceSearch, ThePagerShowsTheButtonsThatMakeSense) {
    ASSERT_NE(openSearch(), nullptr);
    NewAllianceDownPageWidget* pager = search->getDownBarPageWidget();
    ASSERT_NE(pager, nullptr);
    struct Case {
        int page, total;
        bool first, before, last, next;
    };
    const Case cases[] = {{1, 1, false, false, false, false},
                          {3, 3, true, true, false, false},
                          {1, 5, false, false, true, true},
                          {2, 5, true, true, true, true}};
    using Q = stagefixture::WidgetQueries;
    // First and previous show from page 2 on, last and next while pages remain: 3 of 3 has the
    // first pair, 1 of 5 the second, 2 of 5 both. With 1 of 1 no button is left, yet the bar stays
    // visible.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " of " + std::to_string(c.total));
        pager->setPageNum(c.page, c.total);
        engine::Widget* bar = pager->getLayout();
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(pager->getEditBox()->getText(), std::to_string(c.page));
        EXPECT_EQ(Q::shown(bar, "Button_3"), c.first);
        EXPECT_EQ(Q::shown(bar, "Button_4"), c.before);
        EXPECT_EQ(Q::shown(bar, "Button_5"), c.last);
        EXPECT_EQ(Q::shown(bar, "Button_6"), c.next);
    }
    pager->setPageNum(0, 0);
    EXPECT_FALSE(pager->getLayout()->isVisible());
    // With no pages the bar hides and the box is left as it was, with the 2 of the last case.
    EXPECT_EQ(pager->getEditBox()->getText(), "2");
}

TEST_F(AllianceSearch, ThePagersTapsAndTypedPagesReachTheOwner) {
    ASSERT_NE(openSearch(), nullptr);
    NewAllianceDownPageWidget* pager = search->getDownBarPageWidget();
    std::vector<std::pair<int, int>> calls;
    pager->setPageCallFunc([&calls](int action, int page) { calls.emplace_back(action, page); });
    pager->setPageNum(2, 5);
    struct Tap {
        const char* button;
        int action;
    };
    // Page 2 of 5 shows all four buttons. Their numbers do not follow the actions: Button_6 is
    // next, action 2, and Button_5 is last, action 3. The buttons report page 0, as only a typed
    // page carries a number.
    for (const Tap& t : {Tap{"Button_3", 0}, Tap{"Button_4", 1}, Tap{"Button_6", 2}, Tap{"Button_5", 3}}) {
        calls.clear();
        stagefixture::Touches touches(kHeight);
        EXPECT_TRUE(pager->onClick(touches.on(pager->getLayout(), t.button)));
        EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{t.action, 0}})) << t.button;
    }
    pager->setPageNum(1, 3);
    struct Typed {
        const char* text;
        int page;  // 0: refused, the box shows the current page again
    };
    // The number is read from the start of the text: "2xy" gives 2 and " 3" gives 3, while "abc"
    // gives none. With 3 pages, 4, 0 and -2 are out of range, and 1 is the page already shown, so
    // nothing is reported.
    for (const Typed& t : {Typed{"4", 0}, Typed{"abc", 0}, Typed{"0", 0}, Typed{"1", 0}, Typed{"-2", 0},
                           Typed{"2xy", 2}, Typed{" 3", 3}}) {
        SCOPED_TRACE(t.text);
        calls.clear();
        pager->getEditBox()->setText(t.text);
        pager->editBoxReturn(pager->getEditBox());
        if (t.page == 0) {
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(pager->getEditBox()->getText(), "1");
        } else {
            EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{4, t.page}}));
        }
    }
}

TEST_F(AllianceSearch, ATypedPageMovesTheShownList) {
    NewAllianceJoinListLayer* list = openFivePages();
    ASSERT_NE(list, nullptr);
    NewAllianceDownPageWidget* pager = search->getDownBarPageWidget();
    // The whole way from the box: the pager reports page 3, the layer turns it into index 2 and
    // asks the server.
    pager->getEditBox()->setText("3");
    pager->editBoxReturn(pager->getEditBox());
    EXPECT_EQ(sentPages(), std::vector<int>{2});
}

TEST_F(AllianceSearch, TheJoinWindowIsOfferedOnceWhenAsked) {
    for (bool offered : {false, true}) {
        SCOPED_TRACE(offered);
        search = scene->getNewAllianceSearchLayer();
        ASSERT_NE(search, nullptr);
        // The wish is set before the layer is shown, and the offer is checked after the first page
        // has been answered.
        search->setShowJoinAllianceWindow(offered);
        scene->showNewAllianceSearchLayer();
        frames();
        answerList(page(0, 10, 2, rows("p0-", 2)));
        EXPECT_EQ(search->isBenefitWindowOffered(), offered);
        // The older flow shows its window; the new one waits for its helper.
        if (!isNewJoinAlliance()) {
            // The window may not exist at all when it is not offered, so a null one counts as not
            // shown.
            EXPECT_EQ(search->getBenefitWindow() != nullptr && search->getBenefitWindow()->isVisible(), offered);
        }
        scene->closeNewAllianceSearchLayer();
        frames();
    }
}

}  // namespace

// The answers about the alliance's two blacklists: a page of either list,
// an addition, and a removal that carries the page the request named.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllianceAnswerFixture.h"
#include "Logic/Alliance/Handler/AddAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/AddAllianceBlackListByUserHandler.h"
#include "Logic/Alliance/Handler/GetAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/GetAllianceBlackListByUserHandler.h"
#include "Logic/Alliance/Handler/RemoveAllianceBlackListByAllianceHandler.h"
#include "Logic/Alliance/Handler/RemoveAllianceBlackListByUserHandler.h"

namespace {

using engine::ValueMap;
using engine::ValueVector;
using Names = AllianceAnswerFixture::Names;

// Feeds page answers to the handlers of the two blacklists and reads back which pages each list
// keeps and what was posted. page() builds an answer, the fixture's answer() applies it within one
// frame, and cachedPages() sums up both lists in one vector, so a page that lands in the wrong
// list shows as well. Record counts differ between successive answers for a page, to tell a
// replaced page from an untouched one.
ValueMap page(int number, int records) {
    ValueVector list;
    for (int i = 0; i < records; ++i)
        list.push_back(ValueMap{{"id", number * 10 + i}, {"uid", "lord-" + std::to_string(i)}});
    return {{"page", number}, {"per_page_limit", 10}, {"item_count", 40}, {"list", list}};
}

// The cached pages of both lists as "a<page>:<records>" and "u<page>:<records>".
Names cachedPages() {
    // The alliance list comes before the user list, and the expected vectors rely on this order.
    Names pages;
    for (const auto& p : AllianceDataManager::getInstance()->getAllianceBlackListPageData().getPages())
        pages.push_back("a" + std::to_string(p.first) + ":" + std::to_string(p.second.size()));
    for (const auto& p : AllianceDataManager::getInstance()->getUserBlackListPageData().getPages())
        pages.push_back("u" + std::to_string(p.first) + ":" + std::to_string(p.second.size()));
    return pages;
}

class AllianceBlackListAnswersTest : public AllianceAnswerFixture {};

// The same steps run for either list, with the list's letter as the prefix of the expected pages.
TEST_F(AllianceBlackListAnswersTest, ListAndRemovalAnswersReplaceThePageTheyCarryAndKeepTheNeighbours) {
    struct Case {
        std::shared_ptr<ResponseHandler> list;
        std::shared_ptr<ResponseHandler> removal;
        const char* listed;
        const char* removed;
        const char* side;
    };
    const std::vector<Case> cases{
        {GetAllianceBlackListByAllianceHandler::getInstance(), RemoveAllianceBlackListByAllianceHandler::getInstance(),
         "UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK", "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK", "a"},
        {GetAllianceBlackListByUserHandler::getInstance(), RemoveAllianceBlackListByUserHandler::getInstance(),
         "UI_GET_ALLIANCE_BLACK_LIST_BY_USER_OK", "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_USER_OK", "u"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        // cachedPages() reads both lists, so pages left from the "a" round would appear beside
        // those expected in the "u" round.
        data()->resetAllData();
        posts.clear();
        const std::string s = c.side;
        answer(*c.list, page(0, 3));
        answer(*c.list, page(1, 2));
        // Page 0 held three records and the removal's answer brings two, so "a0:3" becomes "a0:2"
        // while "a1:2" stays.
        const ValueMap removal = page(0, 2);
        answer(*c.removal, removal);
        EXPECT_EQ(cachedPages(), (Names{s + "0:2", s + "1:2"}));
        // The list notices come without an object, the removal's with the whole answer.
        EXPECT_EQ(direct(), (Names{c.listed, c.listed, std::string(c.removed) + "+"}));
        EXPECT_EQ(objectOf(c.removed), removal);

        // A list answer without "list" is read all the same: its page is dropped.
        posts.clear();
        answer(*c.list, {{"page", 1}});
        EXPECT_EQ(cachedPages(), (Names{s + "0:2"}));
        EXPECT_EQ(direct(), (Names{c.listed}));
    }
}

// An addition's answer isn't taken for a page, even when it looks like one.
TEST_F(AllianceBlackListAnswersTest, AnAdditionPostsWithTheAnswerAndLeavesBothListsAlone) {
    // One record here and two in the other list make the lists distinguishable in the final check.
    answer(*GetAllianceBlackListByAllianceHandler::getInstance(), page(0, 1));
    answer(*GetAllianceBlackListByUserHandler::getInstance(), page(0, 2));
    posts.clear();
    // Five records for page 0: had either handler stored them, "a0:1" or "u0:2" would read 5.
    const ValueMap added = page(0, 5);
    answer(*AddAllianceBlackListByAllianceHandler::getInstance(), added);
    answer(*AddAllianceBlackListByUserHandler::getInstance(), added);
    EXPECT_EQ(direct(),
              (Names{"UI_ADD_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK+", "UI_ADD_ALLIANCE_BLACK_LIST_BY_USER_OK+"}));
    EXPECT_EQ(objectOf("UI_ADD_ALLIANCE_BLACK_LIST_BY_USER_OK"), added);
    EXPECT_EQ(cachedPages(), (Names{"a0:1", "u0:2"}));
}

}  // namespace

// The registry of the player's answers and pushes: the whole table in its
// order, each code once to the one instance of its handler.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Logic/ResponseHandler.h"
#include "Logic/User/UserManager.h"

namespace {

TEST(UserManagerTableTest, TheTableHoldsEveryBuiltCodeOnceInItsOrder) {
    const std::vector<UserManager::Registration> first = UserManager::registrations();
    const std::vector<UserManager::Registration> again = UserManager::registrations();
    std::vector<std::string> codes;
    std::set<std::string> unique;
    std::set<const ResponseHandler*> handlers;
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].first);
        codes.push_back(first[i].first);
        EXPECT_TRUE(unique.insert(first[i].first).second);
        ASSERT_NE(first[i].second, nullptr);
        // One instance per class, whoever asks.
        EXPECT_EQ(first[i].second, again[i].second);
        EXPECT_TRUE(handlers.insert(first[i].second.get()).second);
    }
    const std::vector<std::string> expected = {
        "pgl", "emuh", "emun", "emuhl", "emhh", "emhn", "ersp", "pr", "elsp", "er", "eri", "erc", "ecr", "egu",
        "egql", "egcr", "ebi", "eui", "egil", "pbl", "pmui", "egcml", "escm", "eones", "eugsu", "egel", "eps",
        "eqabd", "pmt", "egopr", "eopc", "pra", "era", "egb", "eab", "edb", "egri", "edqc", "edqr", "edqrbvf",
        "egdql", "erdq", "esdq", "eghi", "ecn", "erhe", "erher", "ebfc", "egucl", "egucs", "ewuc", "educ", "pfmu",
        "ppower", "esuc", "pucs", "pn", "ppsr", "pil", "efps", "efpr", "esg", "eagf", "eggfl", "ergf", "plo", "eig",
        "egbi", "ed", "edc", "ecd", "pfl", "efl"};
    EXPECT_EQ(codes, expected);
}

// 0 when two threads asking first got one manager that registered the table once.
int askFromTwoThreads() {
    UserManager* first = nullptr;
    UserManager* second = nullptr;
    std::thread a([&first] { first = UserManager::getInstance(); });
    std::thread b([&second] { second = UserManager::getInstance(); });
    a.join();
    b.join();
    if (first == nullptr || first != second) return 2;
    std::vector<std::string> expected;
    for (const auto& registration : UserManager::registrations()) expected.push_back(registration.first);
    if (first->getRegisteredCodes() != expected) return 3;
    return UserManager::getInstance() == first ? 0 : 4;
}

// In a fresh process, so that the two threads are the first to ask.
TEST(UserManagerTableTest, TwoThreadsAskingFirstMakeOneManagerThatRegistersOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(askFromTwoThreads()), ::testing::ExitedWithCode(0), "");
}

}  // namespace

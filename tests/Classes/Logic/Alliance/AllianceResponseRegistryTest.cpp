// The alliance answer codes in the response registry: the one order in
// which the manager registers them, one shared handler per class (the two
// recommended-list codes share theirs), every code reaching a handler, a
// later registration of "ewal" by the mail logic taking it over, and none
// left once the codes are removed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "AllianceDispatchFixture.h"
#include "Constants/AllianceListConstants.h"
#include "Logic/ErrorAnswer.h"
#include "Logic/ResponseHandler.h"
#include "../ResponseTestSupport.h"

namespace {

using engine::ValueMap;

// Every alliance answer and push code, in registration order.
const std::vector<std::string> kOrder{
    "eja",    "eaja",   "eca",     "ecan",    "ecasn",   "egal",    "ecaja",   "egai",   "egaal",  "egail",
    "emaa",   "egaml",  "ewag",    "egamel",  "egagl",   "emag",    "egas",    "egawl",  "egawd",  "ewal",
    "eatd",   "eatr",   "eoe",     "ertbe",   "eas",     "eqa",     "eeatml",  "emamp",  "eatl",   "eakm",
    "egahl",  "ecah",   "edah",    "egacl",   "ewac",    "erh",     "egagiftl", "eagr",  "ecag",   "paw",
    "eswlu",  "eswdu",  "eiam",    "erai",    "egaabs",  "egalbbi", "edai",    "ealsi",  "egamps", "egasi",
    "egasph", "egfail", "epuai",   "esfai",   "eufai",   "pai",     "ead",     "egablba", "egablbu", "erablba",
    "erablbu", "eaablba", "eaablbu", "egra",  "egral",   "egralbf", "egan",    "egpipl", "egiba"};

std::vector<std::string> codes() {
    std::vector<std::string> out;
    for (const AllianceRegistration& r : allianceResponseRegistrations()) out.push_back(r.first);
    return out;
}

class AllianceResponseRegistryTest : public AllianceDispatchFixture {
protected:
    // The codes whose refused answer reached a handler: the base names the
    // answer's code in its error notice after the handler's onError.
    std::set<std::string> reached(const std::vector<std::string>& probe) {
        std::set<std::string> seen;
        int tag = 0;
        engine::NotificationCenter::getInstance().addObserver(
            &tag, [&seen](const engine::Notice& object) { seen.insert(error_answer::answerCode(object)); },
            "logic_error_message");
        for (const std::string& code : probe) answer(code, {{"response_status", 500}});
        engine::NotificationCenter::getInstance().removeAllObservers(&tag);
        return seen;
    }
};

TEST_F(AllianceResponseRegistryTest, SixtyNineCodesInTheirOneOrderEachAnswerOfItsRequest) {
    EXPECT_EQ(codes(), kOrder);
    for (const std::string& code : codes()) {
        // "e" and the request's code, or a push.
        EXPECT_TRUE(code[0] == 'e' || code == "paw" || code == "pai") << code;
    }
    // The shared names of the recommended lists, the news and the invitations.
    const std::vector<std::string> shared(kOrder.end() - 5, kOrder.end());
    EXPECT_EQ(shared, (std::vector<std::string>{CMD_EGRAL, CMD_EGRALBF, CMD_EGAN, CMD_EGPIPL, CMD_EGIBA}));
    EXPECT_EQ(std::string(CMD_EGIBA), error_answer::answerOf(CMD_GIBA));
}

TEST_F(AllianceResponseRegistryTest, EveryClassKeepsOneSharedHandlerAndOnlyTheRecommendedListsShareOne) {
    std::map<const ResponseHandler*, std::vector<std::string>> byHandler;
    for (const AllianceRegistration& r : allianceResponseRegistrations()) {
        ASSERT_NE(r.second, nullptr) << r.first;
        byHandler[r.second.get()].push_back(r.first);
    }
    for (const auto& entry : byHandler) {
        if (entry.second.size() == 1) continue;
        EXPECT_EQ(entry.second, (std::vector<std::string>{"egral", "egralbf"}));
    }
    EXPECT_EQ(byHandler.size(), kOrder.size() - 1);
    // A second reading of the table hands out the same instances.
    const auto first = allianceResponseRegistrations();
    const auto second = allianceResponseRegistrations();
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].second, second[i].second) << first[i].first;
}

TEST_F(AllianceResponseRegistryTest, EveryCodeReachesAHandlerUntilTheCodesAreRemoved) {
    EXPECT_EQ(reached(kOrder), std::set<std::string>(kOrder.begin(), kOrder.end()));
    // "egiba" has a handler though no request of the system sends "giba".
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    removeAllianceResponses(*registry);
    const std::set<std::string> left = reached(kOrder);
    registerAllianceResponses(*registry);
    EXPECT_TRUE(left.empty()) << *left.begin();
    EXPECT_EQ(reached({"egiba", "paw"}), (std::set<std::string>{"egiba", "paw"}));
}

TEST_F(AllianceResponseRegistryTest, TheMailLogicsLaterLetterRegistrationTakesTheLetterAnswer) {
    // The mail manager is made after the alliance manager at loading and
    // registers "ewal" for its own handler: the later registration wins.
    Journal journal;
    auto mail = std::make_shared<GlThreadHandler>(journal);
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    registry->addHandler("ewal", mail);
    answer("ewal", {{"mail_id", 3}});
    registerAllianceResponses(*registry);
    ASSERT_EQ(journal.names(), (std::vector<std::string>{"success"}));
    EXPECT_EQ(journal.entries()[0].params.at("mail_id").asInt(), 3);
    // Removing the alliance codes removes "ewal" whoever holds it.
    registry->addHandler("ewal", mail);
    removeAllianceResponses(*registry);
    answer("ewal", {{"mail_id", 4}});
    registerAllianceResponses(*registry);
    EXPECT_EQ(journal.names().size(), 1u);
}

}  // namespace

// The march state tests of the queue panel, over every type code.
#include <gtest/gtest.h>

#include <set>

#include "Data/World/MarchQueue.h"
#include "View/Menu/Queue/QueueMarchStates.h"

namespace {

// Runs each march state test over the type codes 0 to 45 and compares its answer with a table of
// the codes it must accept, so a code wrongly accepted fails just as one wrongly refused does.
TEST(QueueMarchStatesTest, EachTestHoldsForExactlyItsCodes) {
    using Test = bool (*)(const MarchQueue&);
    const struct {
        const char* name;
        Test test;
        // The sets may overlap: 18 is listed under marching, rally attack and user completes, so a
        // new code belongs in the set of each test that accepts it.
        std::set<int> codes;
    } cases[] = {
        {"marching", queue_march::isMarching, {1, 2, 3, 4, 6, 18, 19, 24, 27, 28, 29, 31, 35, 36, 43}},
        {"returning", queue_march::isReturning, {7, 8, 9, 10, 12, 14, 20, 23, 25, 26, 37, 41, 42}},
        {"camping", queue_march::isCamping, {13}},
        {"collecting", queue_march::isCollecting, {5}},
        {"helping", queue_march::isHelping, {11, 39}},
        {"helped", queue_march::isHelped, {21, 40}},
        {"resource helping", queue_march::isResourceHelping, {22}},
        {"rally", queue_march::isTeamRally, {15, 16, 17, 32, 33, 34}},
        {"rallied by leader", queue_march::isTeamRalliedByLeader, {16, 33}},
        {"rallied by member", queue_march::isTeamRalliedByMember, {17, 34}},
        {"rally attack", queue_march::isTeamAttack, {18, 19, 35, 36}},
        {"kingdom city", queue_march::isKingdomCityOccupying, {38}},
        // Moving kinds but the rally members' part of the attack; not the stationed or camping ones.
        {"user completes",
         queue_march::canUserComplete,
         {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18, 20, 22, 23, 24, 25,
          26, 27, 28, 29, 31, 32, 33, 34, 35, 37, 39, 41, 42, 43}},
    };
    MarchQueue march;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 0, 30, 44 and 45 stand in no set, so every test must refuse them; a code above 45 goes
        // unchecked until this bound is raised.
        for (int code = 0; code <= 45; ++code) {
            march.setMarchType(code);
            EXPECT_EQ(c.test(march), c.codes.count(code) == 1) << code;
        }
    }
}

}  // namespace

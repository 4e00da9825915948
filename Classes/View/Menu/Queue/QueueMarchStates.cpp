/*
 * Sorts marches into states by comparing the code from getMarchType() with fixed lists, through
 * one shared helper. The lists overlap in places: 18, 19, 35 and 36 count both as marching and as
 * a team attack. canUserComplete is built on the other tests, so a code added to one of the lists
 * it uses reaches it as well.
 */
#include "View/Menu/Queue/QueueMarchStates.h"

#include <algorithm>
#include <initializer_list>

#include "Data/World/MarchQueue.h"

namespace queue_march {
namespace {

bool typeIn(const MarchQueue& march, std::initializer_list<int> types) {
    const int type = march.getMarchType();
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

bool isMarching(const MarchQueue& m) { return typeIn(m, {1, 2, 3, 4, 6, 18, 19, 24, 27, 28, 29, 31, 35, 36, 43}); }
bool isReturning(const MarchQueue& m) { return typeIn(m, {7, 8, 9, 10, 12, 14, 20, 23, 25, 26, 37, 41, 42}); }
bool isCamping(const MarchQueue& m) { return typeIn(m, {13}); }
bool isCollecting(const MarchQueue& m) { return typeIn(m, {5}); }
bool isHelping(const MarchQueue& m) { return typeIn(m, {11, 39}); }
bool isHelped(const MarchQueue& m) { return typeIn(m, {21, 40}); }
bool isResourceHelping(const MarchQueue& m) { return typeIn(m, {22}); }
bool isTeamRally(const MarchQueue& m) { return typeIn(m, {15, 16, 17, 32, 33, 34}); }
bool isTeamRalliedByLeader(const MarchQueue& m) { return typeIn(m, {16, 33}); }
bool isTeamRalliedByMember(const MarchQueue& m) { return typeIn(m, {17, 34}); }
bool isTeamAttack(const MarchQueue& m) { return typeIn(m, {18, 19, 35, 36}); }
bool isKingdomCityOccupying(const MarchQueue& m) { return typeIn(m, {38}); }

bool canUserComplete(const MarchQueue& m) {
    const bool moving = isMarching(m) || isHelping(m) || isTeamAttack(m) || isTeamRally(m) || isCollecting(m) ||
                        isReturning(m) || isResourceHelping(m);
    // 19 and 36 pass the line above through isMarching and isTeamAttack, so they have to be taken
    // out afterwards.
    return moving && !typeIn(m, {19, 36});
}

}  // namespace queue_march

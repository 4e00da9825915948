#pragma once
// The march state tests the queue panel reads, by march type code. Kept here
// until the march record carries them itself; each is true for exactly the
// codes listed in its definition.

class MarchQueue;

namespace queue_march {

bool isMarching(const MarchQueue& march);
bool isReturning(const MarchQueue& march);
bool isCamping(const MarchQueue& march);
bool isCollecting(const MarchQueue& march);
bool isHelping(const MarchQueue& march);
// Stationed at an ally's city as reinforcement.
bool isHelped(const MarchQueue& march);
bool isResourceHelping(const MarchQueue& march);
bool isTeamRally(const MarchQueue& march);
bool isTeamRalliedByLeader(const MarchQueue& march);
bool isTeamRalliedByMember(const MarchQueue& march);
bool isTeamAttack(const MarchQueue& march);
bool isKingdomCityOccupying(const MarchQueue& march);
// On its way, helping, in a rally, gathering or returning, and not a rally
// member's part of the attack (types 19 and 36), whose end the leader's march reports.
bool canUserComplete(const MarchQueue& march);

}  // namespace queue_march

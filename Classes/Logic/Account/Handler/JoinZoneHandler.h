#pragma once
// The answer to the zone join of a login ("ejzh") and to a reload ("ereload"):
// fills the player's whole client-side state (the player root, the hero, the
// city, its queues, troops, traps, research, buffs and effects, switches, the
// bound login accounts and the alliance membership), marks the account loaded
// and posts "loading_user_login_ok". One instance serves both codes; the fill
// runs on the GL thread, in the order the later steps rely on.
//
// An answer that lacks "user", "general", "village" or "queue" as a map, or
// that carries a failure status other than 300 (which the account manager
// answers with a reload), is refused whole: nothing is filled, the account
// stays unloaded and "loading_user_login_error" is posted, so that a login
// attempt waiting for it fails at once. Optional keys of another kind than
// expected are skipped.
//
// Use: ExtensionHandler::getInstance()->addHandler("ejzh", JoinZoneHandler::getInstance())

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class JoinZoneHandler : public AnswerHandler<JoinZoneHandler> {
public:
    // The fill.
    void onSuccess(const engine::ValueMap& params) override;
    // A refusal, except for 300 (the base's user-data error, answered by a reload).
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<JoinZoneHandler>;
    JoinZoneHandler() = default;
};

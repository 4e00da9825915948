#pragma once
// What the HUD's side widgets and the notice strip read and send, in one
// place: the due system notices, the online prize record, the pushed packs,
// the three plain requests ("ra", "fl", "opc") and the rule for server-given
// links. Each reads the store or controller that owns its data. GL thread
// only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace side {

// Server "now" (GameUser::correctedNow), milliseconds.
int64_t serverNowMs();

// A system notice as the strip plays it.
struct Notice {
    std::string text;
    int descId = 0;
    int64_t showTimeMs = 0;
    int times = 0;
};

// The notice controller's list, as a copy in show-time order, and its trim
// of every notice due at or before a time.
std::vector<Notice> notices();
void removeDueNotices(int64_t nowMs);

// The online prize as the chest shows it: 0 counting down, 1 waiting to be
// claimed; type 1 is the prize for binding the account. Null until taken
// from the store; the account's reset empties it.
struct OnlinePrize {
    int status = 0;
    int64_t endTime = 0;
    int type = 0;
};
std::shared_ptr<const OnlinePrize> onlinePrize();
// The shown prize waits to be claimed from the moment its countdown ends, so
// its completion goes out once.
void markPrizeDue();

// A pushed purchasable pack as its offer icon shows it.
struct GiftPack {
    std::string buttonAnimation;
    bool hasAnimation = false;
    int64_t endTime = 0;
};
// The shop store's pack of that id; null without one.
std::shared_ptr<GiftPack> giftPack(int id);

// The answer to "opc" ("eopc") is the player manager's: it stores the prize
// record and posts "ui_online_prize_completed"; a refusal comes as the error
// notice of "opc". Installing makes sure the manager is there.
void installPrizeCompleteAnswer();
// The shown prize takes the stored prize record's status, end and type.
void takePrizeFromStore();

// The plain requests, through the player manager.
void sendRate();
void sendFacebookLike();
void sendPrizeComplete();

// A link the server gave may be opened only when it is https or the store's
// own scheme ("market://"); anything else is logged, with what it was for,
// and refused.
bool isOpenableServerUrl(const std::string& url);
bool checkServerUrl(const std::string& url, const char* purpose);

// Where the widgets' taps lead: the screens and dialogs of the main scene.
void openCasino();  // the screen of the player's highest standing casino
void showPrizeWaiting(int64_t endTime);
void showPrizeReward();
void showPrizeRegister();

// A hit on an animation node: it exists and is visible, and the touch, in the
// node's space with its anchor point as origin, lies in its rectangle.
bool animationHit(const engine::Node* node, const engine::Touch* touch);

// The shared sprite sheet of the HUD's animations, and the registration of a
// packaged animation file "ui/new/<name>.csb" with it.
inline constexpr const char* kAnimationSheet = "plist/ui-animation-0.pvr.ccz";
inline constexpr const char* kAnimationFrames = "plist/ui-animation-0.plist";
void registerPackagedAnimation(const std::string& name);

}  // namespace side

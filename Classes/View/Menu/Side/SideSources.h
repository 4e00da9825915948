#pragma once
// What the HUD's side widgets and the notice strip read and send, in one
// place: the due system notices, the online prize record, the pushed packs,
// the three plain requests ("ra", "fl", "opc") and the rule for server-given
// links. Each default reads the store that owns its data; the sources stay
// replaceable for their tests until those reach the stores' answers
// (docs/seams.md). GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

namespace side {

// Server "now": the client clock plus the server offset, milliseconds.
int64_t serverNowMs();

// A system notice as the strip plays it.
struct Notice {
    std::string text;
    int descId = 0;
    int64_t showTimeMs = 0;
    int times = 0;
};

// The notice list: read as a copy, and trimmed of every notice due at or
// before a time. The default is the notice controller's list.
struct NoticeSource {
    std::function<std::vector<Notice>()> list;
    std::function<void(int64_t)> removeExpired;
};
NoticeSource& noticeSource();
// A notice of the text into the notice controller's list, in show-time order.
void addNotice(const Notice& notice);
void clearNotices();

// The online prize: 0 counting down, 1 waiting to be claimed; type 1 is the
// prize for binding the account.
struct OnlinePrize {
    int status = 0;
    int64_t endTime = 0;
    int type = 0;
};
std::shared_ptr<OnlinePrize>& onlinePrize();

// A pushed purchasable pack as its offer icon shows it.
struct GiftPack {
    std::string buttonAnimation;
    bool hasAnimation = false;
    int64_t endTime = 0;
};
using GiftPackLookup = std::function<std::shared_ptr<GiftPack>(int id)>;
// By default the shop store's pack of that id.
GiftPackLookup& giftPackLookup();

// The answer to "opc" ("eopc") is the player manager's: it stores the prize
// record and posts "ui_online_prize_completed"; a refusal comes as the error
// notice of "opc". Installing makes sure the manager is there.
inline constexpr const char* kPrizeCompleted = "ui_online_prize_completed";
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

// Resets every source to its default (tests).
void resetSources();

}  // namespace side

#pragma once
// The windows of the purchase path, on their way to the player: the success
// window and toast of a credit ("ui_exchange_ok", with its queued
// "ui_exchange_sound" events), the error message of a refusal or of the
// store ("ui_exchange_error") and the purchase-score reward window
// ("exchange_purchase_score_reward_updated"). An answer may be read before a
// main scene can show anything (the login's resend during the loading, a
// reload under way), so each such notice comes through here:
// - it is posted at once when the window controller's popup layer is in the
//   running scene or in none (a loose layer), no scene waits to replace the
//   running one, and nothing is held;
// - otherwise it is held, and the held ones are posted in the order they
//   came, each once, at the first frame that allows it; one that comes while
//   any is held goes behind them;
// - a login of another player than the one it was held for, and an engine
//   reset, drop what is held; one held before any login (no player's id yet)
//   is taken as that login's player's, so a later login of another drops it;
// - at most kMostHeld are held: past that the oldest that is not a credit's
//   goes (one of a credit only when all are), and one log line tells how many
//   went once nothing is held any more (or at the engine reset).
// The answer's own effects (the receipt ended, the price stored, the
// purchase logged) never wait for this.
//
// GL thread only. Made on first use; starts afresh with each engine reset.
//
// Use: PurchaseWindows::show(notice::kUiExchangeError, refusal)

#include <cstddef>
#include <deque>
#include <string>

#include "base/Value.h"
#include "core/ProcessInstance.h"

class PurchaseWindows {
public:
    static constexpr std::size_t kMostHeld = 32;

    // The notice with its object, now or once a main scene can show it.
    static void show(const std::string& name, const engine::ValueMap& object);
    // A credit's success window and toast, and its "ui_exchange_sound" events with them.
    static void showCredit(const engine::ValueMap& answer);

    ~PurchaseWindows();
    PurchaseWindows(const PurchaseWindows&) = delete;
    PurchaseWindows& operator=(const PurchaseWindows&) = delete;

private:
    struct Held {
        std::string name;
        engine::ValueMap object;
        bool credit = false;
        std::string player;  // the player's id when it was held; empty before any login
    };

    PurchaseWindows() = default;
    friend class engine::process_instance::Steps;
    static PurchaseWindows* getInstance();
    bool init();

    static void showOrHold(const std::string& name, const engine::ValueMap& object, bool credit);
    static bool canShowNow();
    static void post(const std::string& name, const engine::ValueMap& object, bool credit);
    bool mustHold() const;
    void hold(Held held);
    void release();
    void onLogin();
    void unhookWhenIdle();
    void tellDropped();

    std::deque<Held> held_;
    // Those dropped past kMostHeld since nothing was held.
    std::size_t dropped_ = 0;
    int frameHook_ = 0;
};

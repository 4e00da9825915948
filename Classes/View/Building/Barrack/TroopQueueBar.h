#pragma once
// The bar of a running troop order that the barracks, the wall and the
// hospital lay over their lists (layout "new/army_build_new_4_1"): in its
// "Panel_1" the order's text "Label_10", the time left "Label_11", the
// progress "ProgressBar_1", speed-up "Button_3", cancel "Button_4" and, where
// the owner gives a help rule, alliance help "Button_5" with the help
// progress "ProgressBar_2". An order whose time is up is collected once under
// a spinner centred on the owner; a confirmed cancel spins on its button.
//
// The bar keeps the owner's one wait. It ends on answered() (the owner's data
// notice), on the error answer of a request sent under it ("logic_error_message",
// "user_data_error" answering it; another request's error leaves it), on
// one of the owner's give-back notices, on a refusal during the send
// ("ui_error_message"), on a send that sent nothing (except a collection,
// which may only wait for one already on its way), on the time-out and on the
// end of the connection its request went on. After
// a wait that ended without the answer the next collection goes only after
// one time-out. A cancel confirmed after the bar is gone does nothing.
//
// Use, as a member of the screen (the bar must not outlive it):
//   init:     bar.attach(this, &pool, {0, H - 60});      // hidden, 0 %
//   refresh:  bar.showRunning({0, H - 60}) then set "Label_10" of bar.panel()
//             and bar.setTimeLeft(end); or bar.hide()
//   update:   bar.tick();                 // progress, collection
//   onClick:  if (bar.onClick(touch)) return true;
//   answer:   bar.answered();
//   any other request of the screen: bar.sendWaiting(spinnerParent, send)
// GL thread only. The widgets belong to the owner's tree.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"

namespace engine {
class LoadingBar;
class Node;
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class IQueue;

class TroopQueueBar {
public:
    static constexpr const char* kLayout = "new/army_build_new_4_1";

    // What differs between the screens.
    struct Setup {
        // The owner's name and what it waits for, for the time-out's log line.
        std::string owner;
        std::string request;
        // The running order's queue, or null.
        std::function<std::shared_ptr<IQueue>()> queue;
        // Send the collection / the cancel of the queue id.
        std::function<void(int)> complete;
        std::function<void(int)> cancel;
        // Title and message keys of the cancel confirmation.
        std::string cancelTitle;
        std::string cancelMessage;
        // The speed-up chooser's queue kind and title key.
        int boostKind = 0;
        std::string boostTitle;
        // Notices that give a waiting screen its controls back (a collection
        // or cancel the server gave back), beside the error answers.
        std::vector<std::string> giveBack;
        // Alliance help, where the queue has it: while canHelp answers true
        // the help button and "ProgressBar_2" stand in for speed-up,
        // "Image_16" and "ProgressBar_1". Empty: the bar has no help.
        std::function<bool()> canHelp;
        std::function<void(std::shared_ptr<IQueue>)> help;
        // Runs when a wait that went out ends without its answer: on an error
        // answer, a give-back, the time-out or the end of its connection.
        std::function<void()> ended;
    };

    // Server now (GameUser::correctedNow), ms.
    static int64_t serverNow();
    // An order runs: it has started (start above 0) and ends after server now.
    static bool isRunning(const IQueue* queue);

    explicit TroopQueueBar(Setup setup);
    ~TroopQueueBar();
    TroopQueueBar(const TroopQueueBar&) = delete;
    TroopQueueBar& operator=(const TroopQueueBar&) = delete;

    // Loads the bar into the owner at the position, hidden, its progress at
    // 0 %, the speed-up button titled "B100002" and the cancel "B100034";
    // with help, the help button titled "B100008" and the help progress at 0 %. Starts observing the notices. False when the layout or its
    // "ProgressBar_1" is missing.
    bool attach(engine::Node* owner, WidgetPoolList* pool, const engine::Vec2& position);

    // Shows the bar at the position in its running form: "Panel_1" shown,
    // "Panel_7" hidden, "ProgressBar_1" and "Button_3" shown, "ProgressBar_2"
    // and "Button_5" hidden. Returns "Panel_1" (null without a bar).
    engine::Widget* showRunning(const engine::Vec2& position);
    void hide();
    bool isShown() const;
    // "Label_11": the time left until the end, "00:00:00" once past.
    void setTimeLeft(int64_t endTimeMs);

    // Per frame, while the bar shows an order that has a duration: its time
    // left, progress (and help state) and the collection once its end has passed.
    void tick();
    // The last part of tick alone: time left, progress, help state, collection.
    void updateProgress();
    // A tap on the shown bar's cancel, speed-up or help button: handled, true.
    // Anything else: false.
    bool onClick(engine::Touch* touch);

    // Ends the wait; a wait that ends so delays the next collection.
    void endWaiting();
    // Sends under the wait with its spinner on the parent; nothing while it
    // waits. A refusal during the send ends it at once.
    void sendWaiting(engine::Node* spinnerParent, const std::function<void()>& send);
    // The owner's data notice came: the wait ends and the next collection may go at once.
    void answered();

    bool isWaiting() const { return wait_.isWaiting(); }
    engine::Sprite* spinner() const { return wait_.getSpinner(); }
    engine::Widget* widget() const { return bar_; }
    engine::Widget* panel() const;
    engine::LoadingBar* progressBar() const;

private:
    Setup setup_;
    engine::Node* owner_ = nullptr;
    engine::Widget* bar_ = nullptr;
    // Only the error answers of the requests sent under it end it.
    RequestWait wait_{RequestWait::Spinner::Centred};
    // A failed or unanswered wait: the next collection waits until then.
    int64_t retryAfter_ = 0;
    // A refusal notice came while sending.
    bool sending_ = false;
    bool refused_ = false;
    // Gone with the bar: a confirmation answered later finds no bar.
    LifeToken life_;
};

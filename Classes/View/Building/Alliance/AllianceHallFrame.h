#pragma once
// What the alliance halls' child layers (the trade hall, the war hall) share:
// a player outside an alliance gets the join-alliance window, or with the new
// join flow the recommended-alliance flow; a player inside waits for a list
// from the game server with a turning spinner over a dark mask, and the wait
// ends on the list's notification (the layer calls endWait), the error answer
// of the awaited list request ("logic_error_message", "user_data_error"; the
// error of another request leaves it), a request that did not go out, or the
// time-out of the request wait.
//
// A member of its layer, made with the layer as its host: the mask, the
// spinner and the join window are the host's children, so the host owns
// them and this only points at them. The wait and its observers are this
// object's own and go with it. The host calls addMask from its init and
// joinWindowTakes first in its onClick. GL thread only.

#include <functional>

#include "View/RequestWait.h"
#include "base/Geometry.h"

namespace engine {
class ColorLayer;
class Node;
class Sprite;
class Touch;
}  // namespace engine
class JoinAllianceWindowWidget;

class AllianceHallFrame {
public:
    // host: the layer, not owned, outliving this (it holds this as a member).
    explicit AllianceHallFrame(engine::Node* host);
    ~AllianceHallFrame();
    AllianceHallFrame(const AllianceHallFrame&) = delete;
    AllianceHallFrame& operator=(const AllianceHallFrame&) = delete;

    // The hidden black mask (opacity 175) of the given size at the host's
    // origin, z 9998, and the observers of the error answers.
    void addMask(const engine::Size& size);

    // Outside an alliance: with the new join flow on, that flow under the
    // host (a join leads to the alliance home, no filter button);
    // otherwise the join-alliance window at the host's centre, made once,
    // whose button posts "ui_open_alliance_layer" with
    // {"show_join_alliance_window": false}.
    void showJoin();
    // The join window's button, while the new join flow is off and the
    // window shows; true when it took the tap.
    bool joinWindowTakes(engine::Touch* touch);

    // The spinner on the host's centre and the mask shown, then send runs: the
    // requests it sends are the ones awaited. While a wait is on, nothing
    // (false): one request at a time.
    bool beginWait(const std::function<void()>& send);
    // Spinner gone, mask hidden. Nothing while no wait is on.
    void endWait();

    bool isWaiting() const { return wait.isWaiting(); }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    JoinAllianceWindowWidget* getJoinWindow() const { return joinWindow; }

private:
    engine::Node* host = nullptr;
    JoinAllianceWindowWidget* joinWindow = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    RequestWait wait{RequestWait::Spinner::Centred};
};

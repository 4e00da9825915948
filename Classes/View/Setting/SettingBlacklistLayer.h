#pragma once
// The players the player has blocked, each with a release button. Opening
// it from the settings menu asks for the blacklist ("gb") under a turning
// spinner, one request at a time; the wait ends on the answer (every change
// of the blacklist posts "ui_backlist_updated"), on the refusal of "gb" or
// after 30 s, after which the list held is shown. An empty list shows the
// hint "203300" instead.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine
class SettingBlacklistTableViewLayer;

class SettingBlacklistLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kHintLayout = "new/font_new_01_1";

    static SettingBlacklistLayer* create();
    ~SettingBlacklistLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Asks for the blacklist; nothing while it is asked for.
    void updateBlackList();
    void onBlacklistUpdate(const engine::Notice& object);
    void refreshView();
    void initTableView();

    bool isLoading() const { return wait.isWaiting(); }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }
    engine::Widget* getHint() const { return hintWidget; }
    SettingBlacklistTableViewLayer* getTableView() const { return tableView; }

protected:
    SettingBlacklistLayer();

private:
    SettingBlacklistTableViewLayer* tableView = nullptr;
    engine::Widget* hintWidget = nullptr;
    RequestWait wait{RequestWait::Spinner::Centred};
};

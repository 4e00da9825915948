#pragma once
// What a player gives the support desk: the server time (every second),
// the client version and the device id, and a button that opens a support
// conversation.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <string>

#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}

class SettingHelpLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kPanelLayout = "new/help";

    static SettingHelpLayer* create();
    ~SettingHelpLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void serverTimeUpdate(float seconds);

    // The server time of the client's seconds and the difference in ms, as
    // "%Y-%m-%d %I:%M:%S" in UTC.
    static std::string serverTimeText(int64_t clientSeconds, int64_t diffMs);

    engine::Widget* getPanel() const { return panelWidget; }

protected:
    SettingHelpLayer();

private:
    engine::Widget* frameWidget = nullptr;
    engine::Widget* panelWidget = nullptr;
};

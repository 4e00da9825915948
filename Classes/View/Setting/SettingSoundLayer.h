#pragma once
// The music and sound-effect switches on a screen of their own: each tap
// stores the player's choice and applies it at once. The bad-word filter
// toggle is kept for a panel that this screen does not build.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Widget;
}

class SettingSoundLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kPanelLayout = "new/more_002_1";

    static SettingSoundLayer* create();
    ~SettingSoundLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void toggleUserMusic();
    void toggleUserEffect();
    void toggleBlockWord();

    // What a change of the stored music or effects setting does now; the
    // options screen applies its switches the same way.
    static void applyMusic(bool on);
    static void applyEffects(bool on);

    engine::Widget* getSoundPanel() const { return soundPanel; }

protected:
    SettingSoundLayer();

private:
    engine::Widget* backdropWidget = nullptr;
    engine::Widget* soundPanel = nullptr;
    engine::Widget* blockWordPanel = nullptr;
    WidgetPoolList pool;
};

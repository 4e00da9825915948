#pragma once
// The go-to-coordinates dialog of the world and kingdom maps (main-scene tag
// 20040): the kingdom id and the X and Y of a tile, typed through the host's
// text input, start at the player's city. X is kept within 0..511 and Y
// within 0..1023 as they are typed; "go" moves the world map there (switching
// to the world map first) when the kingdom is open to the player and the
// tile is valid, else shows why not and stays open.
//
// Every member starts from its default, or 0, false or null. Made by create()
// (null when init fails); the main scene owns it once it is added. GL thread
// only.

#include "View/Dialog/PopupDialogLayer.h"
#include "View/Widget/TypedFieldInput.h"

namespace engine {
class TextField;
}

class WorldMapGoDialog : public PopupDialogLayer {
public:
    static constexpr const char* kLayout = "new/world_map_12_1";
    static constexpr int kMaxX = 511;
    static constexpr int kMaxY = 1023;

    // The field the host's input edits.
    enum Field : int {
        NO_FIELD = 0,
        SERVER_FIELD = 1,
        X_FIELD = 2,
        Y_FIELD = 3,
    };

    static WorldMapGoDialog* create();
    // The main scene's dialog, made the current screen; null without a main scene.
    static WorldMapGoDialog* getPopupLayer();
    static void show();

    // Shown only with the player's hero and city records.
    void showWindow();
    // Clamps the coordinates and writes them back into their fields.
    void updateContent();

    engine::TextField* getServerField() const { return serverField; }
    engine::TextField* getXField() const { return xField; }
    engine::TextField* getYField() const { return yField; }
    int getTargetX() const { return targetX; }
    int getTargetY() const { return targetY; }
    int getActiveField() const { return activeField; }

protected:
    WorldMapGoDialog() : PopupDialogLayer(kLayout, 0.55f) {}

    void bindField(TypedFieldInput& input, engine::TextField* field, Field which, int maxLength);
    bool onWindowClick(engine::Touch* touch) override;
    void closeLayer() override;
    // Leading blanks, a sign, the leading digits; 0 without digits.
    static int readInt(const engine::TextField* field);

    engine::TextField* serverField = nullptr;
    engine::TextField* xField = nullptr;
    engine::TextField* yField = nullptr;
    TypedFieldInput serverInput;
    TypedFieldInput xInput;
    TypedFieldInput yInput;
    // One keyboard for the three fields.
    TypedFieldInput::Keyboard keyboard;
    int targetX = 0;
    int targetY = 0;
    int activeField = NO_FIELD;
};

/*
 * Lets the player type a kingdom id and a tile's X and Y, then sends the world map there.
 * showWindow seeds targetX and targetY from the city and fills the three fields. Each edit comes
 * back through the hooks set in bindField, which mark the active field and run updateContent to
 * clamp the coordinates and rewrite their texts. A tap on "Button_2" reads the fields again, so
 * what they show is what counts, and asks WorldCrossServerController before moving the map.
 * Closing is handed to the scheduler and also ends the text input.
 */
#include "View/Dialog/WorldMapGoDialog.h"

#include <cctype>
#include <cstdlib>
#include <new>
#include <string>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/WorldPoint.h"
#include "Plugin/InputHelper.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/WorldMapLayer.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

WorldMapGoDialog* WorldMapGoDialog::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMapGoDialog());
}

WorldMapGoDialog* WorldMapGoDialog::getPopupLayer() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return nullptr;
    // The scene has to show the dialog before it is read back; show() still checks the result for
    // null.
    scene->showWorldMapGoDialog();
    return scene->getWorldMapGoDialog();
}

void WorldMapGoDialog::show() {
    if (WorldMapGoDialog* dialog = getPopupLayer()) dialog->showWindow();
}

// Parsing stops at the first character that is not a digit, so " -12a" gives -12 and "abc" gives
// 0. A missing field also reads as 0, which lets onWindowClick call this without checking its
// fields.
int WorldMapGoDialog::readInt(const engine::TextField* field) {
    if (field == nullptr) return 0;
    const std::string text = field->getString();
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    // Either sign is stepped over, but only '-' makes the number negative.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        // Far beyond any coordinate: held there, never overflowing.
        if (value < 1000000000) value = value * 10 + (text[at] - '0');
    }
    return static_cast<int>(negative ? -value : value);
}

// The hooks capture this and write activeField, so the dialog must outlive them.
void WorldMapGoDialog::bindField(TypedFieldInput& input, engine::TextField* field, Field which, int maxLength) {
    TypedFieldInput::Setup setup;
    setup.fontSize = 18;
    setup.fieldMaxLength = maxLength;
    setup.inputMaxLength = 500;
    TypedFieldInput::Hooks hooks;
    hooks.updated = [this, which](const std::string&) {
        // Set before updateContent, which takes a new target only from the active field.
        activeField = which;
        updateContent();
    };
    hooks.completed = [this, which](const std::string&) {
        activeField = which;
        updateContent();
    };
    hooks.detached = [this] { activeField = NO_FIELD; };
    input.bind(this, field, setup, std::move(hooks), &keyboard);
}

void WorldMapGoDialog::showWindow() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    if (user == nullptr || user->getGeneral() == nullptr || city == nullptr) return;
    // Each opening starts again from the city, dropping coordinates left from an earlier one.
    targetX = city->getX();
    targetY = city->getY();
    initWindow();
    if (rootWidget == nullptr) return;
    const char* texts[][2] = {{"Label_top", "300800"}, {"Label_1", "300801"}, {"Label_2", "300802"},
                              {"Label_3", "300803"},   {"Label_4", "300804"}};
    for (const auto& text : texts) {
        game::ui::show(rootWidget, text[0]);
        game::ui::setText(rootWidget, text[0], text[1]);
    }
    game::ui::setButtonText(rootWidget, "Button_1", "B100034");
    game::ui::setButtonText(rootWidget, "Button_2", "B100071");
    // The fields are looked up and bound once; a later showWindow on the same dialog only refills
    // their texts.
    if (serverField == nullptr) {
        serverField = ui_get_child_textfield(rootWidget, "TextField_15");
        xField = ui_get_child_textfield(rootWidget, "TextField_16");
        yField = ui_get_child_textfield(rootWidget, "TextField_17");
        bindField(serverInput, serverField, SERVER_FIELD, 5);
        bindField(xInput, xField, X_FIELD, 4);
        bindField(yInput, yField, Y_FIELD, 4);
    }
    if (serverField != nullptr) serverField->setString(std::to_string(user->getWorldServerId()));
    if (xField != nullptr) xField->setString(std::to_string(targetX));
    if (yField != nullptr) yField->setString(std::to_string(targetY));
    // Empty until a go-to fails; hidden so no blank line stands drawn.
    game::ui::setRawText(rootWidget, "Label_red", "");
    game::ui::hide(rootWidget, "Label_red");
    showFilledWindow();
}

// Only the active coordinate is taken from its field; the other keeps its target. With X active,
// "600" first sets targetX to 600, then the check against kMaxX lowers it to 511 and the field
// shows 511. An emptied field reads as 0 and is rewritten as "0". The kingdom id is neither
// clamped nor rewritten here.
void WorldMapGoDialog::updateContent() {
    if (serverField == nullptr || xField == nullptr || yField == nullptr) return;
    if (activeField == X_FIELD) targetX = readInt(xField);
    if (activeField == Y_FIELD) targetY = readInt(yField);
    const int x = readInt(xField);
    const int y = readInt(yField);
    if (x < 0) targetX = 0;
    if (x > kMaxX) targetX = kMaxX;
    if (y < 0) targetY = 0;
    if (y > kMaxY) targetY = kMaxY;
    xField->setString(std::to_string(targetX));
    yField->setString(std::to_string(targetY));
}

bool WorldMapGoDialog::onWindowClick(engine::Touch* touch) {
    if (ui_button_is_clicked(game::ui::getWidget(rootWidget, "Button_close"), touch) ||
        ui_button_is_clicked(game::ui::getWidget(rootWidget, "Button_1"), touch)) {
        closeLayer();
        return true;
    }
    if (!ui_button_is_clicked(game::ui::getWidget(rootWidget, "Button_2"), touch)) return false;
    WorldPoint tile;
    tile.x = static_cast<float>(readInt(xField));
    tile.y = static_cast<float>(readInt(yField));
    // The tile's z carries the kingdom id.
    tile.z = static_cast<float>(readInt(serverField));
    WorldCrossServerController* cross = WorldCrossServerController::getInstance();
    if (cross == nullptr || !cross->canGoTo(tile)) {
        game::ui::show(rootWidget, "Label_red");
        game::ui::setText(rootWidget, "Label_red", "300805");
        // The touch counts as handled and the dialog stays open, so the player can correct the
        // numbers.
        return true;
    }
    MainScene* scene = mainScene();
    if (scene == nullptr) return true;
    // The switch comes before the map layer is fetched, so the layer asked for is that of the
    // world mode. If it is still null, the dialog stays open.
    if (scene->getSceneMode() != MainScene::World) scene->switchToWorldMode();
    if (WorldMapLayer* map = scene->getWorldMapLayer()) {
        map->goTo(tile, false);
        closeLayer();
    }
    return true;
}

void WorldMapGoDialog::closeLayer() {
    // The lambda captures nothing and looks the main scene up when it runs, so it does not depend
    // on this dialog still existing.
    engine::Director::getInstance().getScheduler().runOnGlThread([] {
        if (MainScene* scene = mainScene()) scene->closeWorldMapGoDialog();
        InputHelper::closeInput();
    });
}

/*
 * Shows the music and effects switches and keeps three things in step: the stored setting, the
 * mark image on the panel and the sound itself. A tap goes from onClick to one of the toggle
 * methods, which reads the stored value, inverts it, writes it back, updates the mark and then
 * applies the change. The block-word toggle follows the same path, but its value lives in GameUser
 * and the last step hands it to UserManager.
 */
#include <new>

#include "View/Setting/SettingSoundLayer.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/AudioController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Logic/User/UserManager.h"
#include "audio/AudioEngine.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

SettingSoundLayer* SettingSoundLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingSoundLayer());
}

SettingSoundLayer::SettingSoundLayer() : backdropWidget(nullptr), soundPanel(nullptr), blockWordPanel(nullptr) {}

SettingSoundLayer::~SettingSoundLayer() = default;

// The argument is not used, so a caller must store the new setting before calling this, as
// toggleUserMusic does; otherwise the old choice would be applied.
void SettingSoundLayer::applyMusic(bool /*on*/) {
    // The controller reads the stored setting: it restarts or pauses the music.
    if (AudioController* audio = AudioController::getInstance()) audio->resetMusic();
}

// Unlike applyMusic this acts on its argument alone and does not look at the stored setting.
void SettingSoundLayer::applyEffects(bool on) {
    if (on) engine::AudioEngine::getInstance().resumeAllEffects();
    else engine::AudioEngine::getInstance().pauseAllEffects();
}

bool SettingSoundLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, backdropWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    addUIMenu("202410");
    // The steps below reach their images and labels through soundPanel, so the panel has to be
    // made first. With a visible height of 1280 and a menu height of 100 it would sit at y = 1280
    // - 100 - 180 = 1000.
    addPoolWidget(this, &pool, soundPanel, kPanelLayout, engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - 180));
    // The two switch rows of the panel, which the options screen's section rows keep hidden.
    game::ui::show(soundPanel, "Panel_up");
    game::ui::show(soundPanel, "Panel_down");
    game::ui::setText(soundPanel, "Label_top", "202500");
    game::ui::setText(soundPanel, "Label_music", "202501");
    game::ui::setText(soundPanel, "Label_radio", "202502");
    LocalDataManager* local = LocalDataManager::getInstance();
    // The marks start from the stored choices; without a LocalDataManager both stay hidden.
    game::ui::setVisible(soundPanel, "Image_s1", local != nullptr && local->isUserMusicOn());
    game::ui::setVisible(soundPanel, "Image_s2", local != nullptr && local->isUserMusicEffectOn());
    return true;
}

// At most one toggle runs per tap, because each hit returns at once. False means that none of the
// rows was hit.
bool SettingSoundLayer::onClick(engine::Touch* touch) {
    if (ui_child_is_clicked(soundPanel, "Panel_up", touch)) {
        toggleUserMusic();
        return true;
    }
    if (ui_child_is_clicked(soundPanel, "Panel_down", touch)) {
        toggleUserEffect();
        return true;
    }
    if (ui_child_is_clicked(blockWordPanel, "Panel_up", touch)) {
        toggleBlockWord();
        return true;
    }
    return false;
}

void SettingSoundLayer::toggleUserMusic() {
    LocalDataManager* local = LocalDataManager::getInstance();
    if (local == nullptr) return;
    // If the music is stored as on, on becomes false here: false is stored, Image_s1 is hidden and
    // resetMusic then finds the new value.
    const bool on = !local->isUserMusicOn();
    local->setUserMusicOn(on);
    game::ui::setVisible(soundPanel, "Image_s1", on);
    applyMusic(on);
}

void SettingSoundLayer::toggleUserEffect() {
    LocalDataManager* local = LocalDataManager::getInstance();
    // Without the store nothing changes, neither the mark nor the sound, so the two cannot drift
    // apart.
    if (local == nullptr) return;
    const bool on = !local->isUserMusicEffectOn();
    local->setUserMusicEffectOn(on);
    game::ui::setVisible(soundPanel, "Image_s2", on);
    applyEffects(on);
}

void SettingSoundLayer::toggleBlockWord() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    const bool on = !user->isBlockWord();
    user->setBlockWord(on);
    game::ui::setVisible(blockWordPanel, "Image_s1", on);
    // The new value is already stored and shown by now, so without a UserManager the change stays
    // local.
    if (UserManager* users = UserManager::getInstance()) users->doSetBlockWord(on);
}

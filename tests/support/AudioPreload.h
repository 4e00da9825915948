#pragma once
// Brings the audio controller past the loading phase, as a session that has
// been through the loading scene: every effect file preloaded, so effects
// play. No effect plays before that.

#include "Controller/AudioController.h"

inline void preloadAllAudio() {
    AudioController* audio = AudioController::getInstance();
    if (audio == nullptr) return;
    for (int pass = 0; pass <= audio->getAudioTotal() && !audio->doCheckAudioLoaded(); ++pass) audio->doLoadAudio();
}

#pragma once
// The windows the walk reads on the main scene's popup layer, and the
// player's typing on the host.
// GL thread only, as the walk.

#include <string>

#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "2d/Node.h"
#include "jni/JniHelper.h"

namespace scene_session {

// The last visible window of the kind on the popup layer, or null.
template <typename Screen>
Screen* shownOnPopup(MainScene* scene) {
    PopupLayer* popup = scene != nullptr ? scene->getPopupLayer() : nullptr;
    if (popup == nullptr) return nullptr;
    Screen* found = nullptr;
    for (engine::Node* child : popup->getChildren()) {
        if (auto* screen = dynamic_cast<Screen*>(child); screen != nullptr && screen->isVisible()) found = screen;
    }
    return found;
}

// The player's typing into the host's native edit box, then its "done"
// key: the host reports both back as it does on the phone. False when no
// box is open.
inline bool typeOnTheHost(const std::string& text) {
    JNIEnv* env = engine::JniHelper::getEnv();
    if (env == nullptr) return false;
    jclass settings = engine::JniHelper::findClass(env, "com/vantel/common/host/DeviceSettings");
    if (settings == nullptr) return false;
    jmethodID type = env->GetStaticMethodID(settings, "typeText", "(Ljava/lang/String;)Z");
    jmethodID done = env->GetStaticMethodID(settings, "finishTyping", "()Z");
    bool typed = false;
    if (type != nullptr && done != nullptr) {
        jstring jtext = engine::JniHelper::newString(env, text);
        typed = env->CallStaticBooleanMethod(settings, type, jtext) == JNI_TRUE &&
                env->CallStaticBooleanMethod(settings, done) == JNI_TRUE;
        env->DeleteLocalRef(jtext);
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
    env->DeleteLocalRef(settings);
    return typed;
}

}  // namespace scene_session

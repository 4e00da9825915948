// The main scene's getters and openers of the settings screens and the account screens.

#include "View/Account/JUXAccountLayer.h"
#include "View/Account/JUXAccountPinCodeLayer.h"
#include "View/Account/ModifyEmailLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Setting/Search/SettingSearchLayer.h"
#include "View/Setting/SettingBlacklistLayer.h"
#include "View/Setting/SettingChangeServerLayer.h"
#include "View/Setting/SettingHelpLayer.h"
#include "View/Setting/SettingLanguageLayer.h"
#include "View/Setting/SettingLayer.h"
#include "View/Setting/SettingPushLayer.h"
#include "View/Setting/SettingSocialLayer.h"
#include "View/Setting/SettingSoundLayer.h"
#include "View/Setting/SettingTranslationLayer.h"
#include "View/ViewConstants.h"

// Opens the settings and account screens in two steps: a getter finds or creates the screen under
// its fixed tag, and the matching opener hands it to bringToFront through openScreen. The split
// matters for a screen that is already there: the getter returns it untouched and may leave it
// hidden or covered, while the opener brings it forward. When the screen is missing, the getter
// alone already creates and shows it, so it is no mere lookup. The search screen is found or
// created inside its opener instead.
JUXAccountLayer* MainScene::getJUXAccountLayer() {
    return findOrCreateScreen<JUXAccountLayer>(screen_tag::kJUXAccountLayer, "getJUXAccountLayer");
}

ModifyEmailLayer* MainScene::getModifyEmailLayer() {
    return findOrCreateScreen<ModifyEmailLayer>(screen_tag::kModifyEmailLayer, "getModifyEmailLayer");
}

// Tag 1660 puts a new pin code screen over the account screen at 1640 and the email screen at
// 1650.
JUXAccountPinCodeLayer* MainScene::getJUXAccountPinCodeLayer() {
    return findOrCreateScreen<JUXAccountPinCodeLayer>(screen_tag::kJUXAccountPinCodeLayer, "getJUXAccountPinCodeLayer");
}

SettingLayer* MainScene::getSettingLayer() {
    return findOrCreateScreen<SettingLayer>(screen_tag::kSettingLayer, "getSettingLayer");
}

SettingLanguageLayer* MainScene::getSettingLanguageLayer() {
    return findOrCreateScreen<SettingLanguageLayer>(screen_tag::kSettingLanguageLayer, "getSettingLanguageLayer");
}

SettingPushLayer* MainScene::getSettingPushLayer() {
    return findOrCreateScreen<SettingPushLayer>(screen_tag::kSettingPushLayer, "getSettingPushLayer");
}

SettingTranslationLayer* MainScene::getSettingTranslationLayer() {
    return findOrCreateScreen<SettingTranslationLayer>(screen_tag::kSettingTranslationLayer,
                                                       "getSettingTranslationLayer");
}

SettingHelpLayer* MainScene::getSettingHelpLayer() {
    return findOrCreateScreen<SettingHelpLayer>(screen_tag::kSettingHelpLayer, "getSettingHelpLayer");
}

SettingSoundLayer* MainScene::getSettingSoundLayer() {
    return findOrCreateScreen<SettingSoundLayer>(screen_tag::kSettingSoundLayer, "getSettingSoundLayer");
}

SettingBlacklistLayer* MainScene::getSettingBlacklistLayer() {
    return findOrCreateScreen<SettingBlacklistLayer>(screen_tag::kSettingBlacklistLayer, "getSettingBlacklistLayer");
}

SettingSocialLayer* MainScene::getSettingSocialLayer() {
    return findOrCreateScreen<SettingSocialLayer>(screen_tag::kSettingSocialLayer, "getSettingSocialLayer");
}

SettingChangeServerLayer* MainScene::getSettingChangeServerLayer() {
    return findOrCreateScreen<SettingChangeServerLayer>(screen_tag::kSettingChangeServerLayer,
                                                        "getSettingChangeServerLayer");
}

// ---- Openers.

void MainScene::showSettingSearchLayer() {
    // The class and tag are bound here and not in a getter, so the log names the opener when
    // creation fails.
    openScreen(findOrCreateScreen<SettingSearchLayer>(screen_tag::kSettingSearchLayer, "showSettingSearchLayer"));
}

// On a first opening onShow has already run inside the getter before bringToFront gets the screen;
// on a later one the getter changes nothing and only bringToFront acts. A failed creation passes
// null on to it.
void MainScene::showSettingLayer() { openScreen(getSettingLayer()); }

void MainScene::showSettingLanguageLayer() { openScreen(getSettingLanguageLayer()); }

void MainScene::showSettingTranslationLayer() { openScreen(getSettingTranslationLayer()); }

void MainScene::showSettingPushLayer() { openScreen(getSettingPushLayer()); }

void MainScene::showSettingHelpLayer() { openScreen(getSettingHelpLayer()); }

void MainScene::showSettingSoundLayer() { openScreen(getSettingSoundLayer()); }

void MainScene::showSettingBlacklistLayer() { openScreen(getSettingBlacklistLayer()); }

void MainScene::showSettingSocialLayer() { openScreen(getSettingSocialLayer()); }

void MainScene::showSettingChangeServerLayer() { openScreen(getSettingChangeServerLayer()); }

void MainScene::showJUXAccountLayer() { openScreen(getJUXAccountLayer()); }

void MainScene::showModifyEmailLayer() { openScreen(getModifyEmailLayer()); }

void MainScene::showJUXAccountPinCodeLayer() { openScreen(getJUXAccountPinCodeLayer()); }

// Uses the same constant as the opener, so the two cannot drift apart. When no child has that tag
// by the time the close runs, doCloseLayer returns without touching the menus.
void MainScene::closeSettingSearchLayer() { doCloseLayerLater(screen_tag::kSettingSearchLayer); }

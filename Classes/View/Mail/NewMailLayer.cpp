/*
 * Builds the mail main screen on demand and refreshes its counts. init only registers for the
 * overview notice; the first updateMail or notice then creates the header, background, banner and
 * list, and later ones fill what is still null before refreshing the list. A tap is tried on
 * close, then write, then the banner.
 */
#include <new>

#include "Logic/Mail/Handler/MailHandlers.h"
#include "View/Mail/NewMailLayer.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Plugin/AppseeSDK.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/NewMailListLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Recharge/RechargeBannerWidget.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

using N = NewMailLayer::Names;
}  // namespace

NewMailLayer* NewMailLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailLayer());
}

// The observer's lambda holds a bare this, so it must be gone before the screen is.
NewMailLayer::~NewMailLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool NewMailLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("mail");
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onOverviewUpdated(object); }, mail_notice::kOverview);
    return true;
}

void NewMailLayer::updateMail() { doUpdateMail(); }

void NewMailLayer::onOverviewUpdated(const engine::Notice& /*object*/) { doUpdateMail(); }

// Safe to repeat: each part has its own null test, so a list that could not be made is tried again
// on the next call.
void NewMailLayer::doUpdateMail() {
    const float menu = getUIResourceMenuHeight();
    if (header == nullptr) {
        mail_screens::addHeader(this, header, visibleSize.height, "130000", {N::kWrite});
        // The header takes the title bar's place: an empty entry of its own
        // hides the bar while the screen shows, and its close pops that entry.
        UIMenuTopLayer::addUIMenu("", false, false);
        addScreenBackground(this, background, kBackgroundLayout, getContentSize());
    }
    // Asked on every refresh, so a banner that becomes available while the screen exists is still
    // added.
    if (banner == nullptr && RechargeBannerWidget::canShowBanner()) banner = RechargeBannerWidget::addBanner(this);
    if (list == nullptr) {
        list = NewMailListLayer::create();
        if (list == nullptr) return;
        // The banner's height comes off whether or not a banner was added. With a content height
        // of 1000, a resource bar of 100 and a banner height of 80, the list gets 820.
        screen_parts::addList(
            this, list,
            engine::Size(getContentSize().width, getContentSize().height - menu - NewMailListLayer::bannerHeight()));
    }
    // Runs on the first build too, as only updateList hides the zero counts.
    list->updateList();
}

bool NewMailLayer::onClick(engine::Touch* touch) {
    // Until the first refresh has built the header there is nothing to tap, and the touch is
    // reported as not handled.
    if (header == nullptr) return false;
    MainScene* scene = mainScene();
    if (ui_is_clicked(ui_get_child_widget(header, N::kClose), touch)) {
        if (scene != nullptr) scene->closeNewMailLayer();
        return true;
    }
    if (ui_button_is_clicked(ui_get_child_button(header, N::kWrite), touch)) {
        MailWriteLayer* compose = scene != nullptr ? scene->getMailWriteLayer() : nullptr;
        if (compose == nullptr) return false;
        // The mode is set before the screen shows; a new mail answers no other, hence the id 0.
        compose->setOriginalMail(MailWriteLayer::NEW_MAIL, 0);
        scene->showMailWriteLayer();
        return true;
    }
    // Taps on the banner never fall through to the list.
    if (banner != nullptr) return banner->onClick(touch) || ui_is_clicked(banner, touch);
    return false;
}

void NewMailLayer::onExit() {
    MenuBottomLayer::unhighlightBottomTabs();
    TouchChainMiddleLayer::onExit();
}

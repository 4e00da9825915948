/*
 * Shows the like window and, on a like tap, filters the pending link, stores the filtered form,
 * has the Facebook plugin open it and then tells the server. Of the two tap hooks, onClickAndClose
 * answers true for both buttons and onClickAndStay takes nothing. The pending link is shared state
 * outside the window, which the destructor resets.
 */
#include "View/Menu/Side/FacebookLikeWindow.h"

#include <new>
#include <string>

#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Plugin/FacebookLikeUrl.h"
#include "Plugin/FacebookSDK.h"
#include "View/Menu/Side/SideSources.h"
#include "base/RefCounted.h"
#include "base/Value.h"

FacebookLikeWindow* FacebookLikeWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) FacebookLikeWindow());
}

FacebookLikeWindow::~FacebookLikeWindow() {
    if (const auto& facebook = FacebookSDK::getInstance()) facebook->resetLikeURL();
}

bool FacebookLikeWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    rootWidget_ = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    game::ui::setText(rootWidget_, "Label_top", "W10009");
    game::ui::setMultiLineText(rootWidget_, "Label_text", "W60019", false, false);
    return true;
}

bool FacebookLikeWindow::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget_, "Button_close", touch)) return true;
    if (!ui_child_button_is_clicked(rootWidget_, "Button_like", touch)) return false;
    std::shared_ptr<FacebookLikeUrl> like = FacebookLikeUrl::getFacebookLikeUrl();
    if (!like || !like->hasUrl()) return true;
    // Only the forms that pass the link rule reach the host.
    std::string fburl = like->getFburl();
    std::string url = like->getUrl();
    // Each form is judged by itself: when fburl is refused and url passes, the pair goes on with
    // an empty fburl. Only when both end up empty does the window close with nothing opened or
    // sent.
    if (!fburl.empty() && !side::checkServerUrl(fburl, "like")) fburl.clear();
    if (!url.empty() && !side::checkServerUrl(url, "like")) url.clear();
    if (fburl.empty() && url.empty()) return true;
    // openLikeURL takes no argument, so the filtered pair has to be in place before the call.
    FacebookLikeUrl::setFacebookLikeUrl({{"fburl", engine::Value(fburl)}, {"url", engine::Value(url)}});
    if (const auto& facebook = FacebookSDK::getInstance()) facebook->openLikeURL();
    side::sendFacebookLike();
    return true;
}

bool FacebookLikeWindow::onClickAndStay(engine::Touch*) { return false; }

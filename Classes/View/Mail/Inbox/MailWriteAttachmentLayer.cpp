/*
 * Frames the bookmark list with a header and carries the selection between that list and the
 * compose screen. The ticks live in the list: updateBookmark sets them on the way in, and confirm
 * reads them back through getSelectInfoVector and hands them over before the screen closes.
 */
#include <new>

#include "View/Mail/Inbox/MailWriteAttachmentLayer.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Mail/Inbox/MailWriteAttachmentTableViewLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

using N = MailWriteAttachmentLayer::Names;
}  // namespace

MailWriteAttachmentLayer* MailWriteAttachmentLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailWriteAttachmentLayer());
}

bool MailWriteAttachmentLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    const float menu = getUIResourceMenuHeight();
    mail_screens::addHeader(this, header, visibleSize.height, "131605", {N::kConfirm});
    UIMenuTopLayer::addUIMenu("", false, false);
    addScreenBackground(this, background, kBackgroundLayout, getContentSize());
    table = MailWriteAttachmentTableViewLayer::create();
    if (table != nullptr) {
        // The list gets the full width and the height left under the resource menu; at 1136 with a
        // 100 high menu that is 1036.
        screen_parts::addList(this, table, engine::Size(getContentSize().width, getContentSize().height - menu));
    }
    return true;
}

void MailWriteAttachmentLayer::updateBookmark(const std::vector<int64_t>& tileIds) {
    if (table != nullptr) table->updateBookmark(tileIds);
}

std::vector<int64_t> MailWriteAttachmentLayer::getSelectInfoVector() const {
    return table != nullptr ? table->getSelectInfoVector() : std::vector<int64_t>();
}

bool MailWriteAttachmentLayer::onClick(engine::Touch* touch) {
    if (header == nullptr) return false;
    MainScene* scene = mainScene();
    if (ui_button_is_clicked(ui_get_child_button(header, N::kBack), touch)) {
        if (scene != nullptr) scene->closeMailWriteAttachmentLayer();
        return true;
    }
    if (ui_button_is_clicked(ui_get_child_button(header, N::kConfirm), touch)) {
        if (scene != nullptr) {
            // The ids are collected before closing, because closing removes this screen and its
            // list. With nothing ticked an empty list is handed over, which differs from back,
            // where the compose screen is not called at all. Without a compose screen the
            // selection is dropped and the screen still closes.
            if (MailWriteLayer* compose = scene->getMailWriteLayer()) compose->setBookmarkInfo(getSelectInfoVector());
            scene->closeMailWriteAttachmentLayer();
        }
        return true;
    }
    return false;
}

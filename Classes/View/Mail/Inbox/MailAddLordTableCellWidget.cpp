/*
 * Draws one record of the picker's list and flips its tick on a tap. The list passes a record to
 * updateTableCellWidget, which brings in the title or the lord layout and rewrites its contents,
 * so one widget can serve many records in turn. Here the tick is only a widget's visibility; the
 * lasting state is in the list's record, which the list updates from isSelect after a tap.
 */
#include <new>

#include "View/Mail/Inbox/MailAddLordTableCellWidget.h"

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "ui/Widget.h"
#include "base/RefCounted.h"

namespace {
using N = MailAddLordTableCellWidget::Names;
}  // namespace

// The list sizes its table cells with this and updateLordUi sizes the row with it, so the two
// agree. A title with a group of three lords takes 45 + 103 + 104 + 104 = 356.
float MailAddLordTableCellWidget::heightOf(int kind) {
    switch (kind) {
        case KIND_TITLE: return kTitleHeight;
        case KIND_SINGLE: return 110;
        case KIND_FIRST: return 103;
        case KIND_MIDDLE:
        case KIND_LAST: return 104;
        default: return kLordHeight;
    }
}

MailAddLordTableCellWidget* MailAddLordTableCellWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailAddLordTableCellWidget());
}

MailAddLordTableCellWidget::~MailAddLordTableCellWidget() = default;

bool MailAddLordTableCellWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    setVisible(true);
    return true;
}

void MailAddLordTableCellWidget::onExit() {
    recycleWidget(&titleUi);
    recycleWidget(&lordUi);
    UIWidget::onExit();
}

void MailAddLordTableCellWidget::initTitleUi() {
    if (titleUi == nullptr) addWidget(this, titleUi, kTitleLayout, engine::Vec2(0, 0));
}

void MailAddLordTableCellWidget::initLordUi() {
    if (lordUi == nullptr) addWidget(this, lordUi, kLordLayout, engine::Vec2(0, 0));
}

void MailAddLordTableCellWidget::updateTableCellWidget(const SMALTCWShowInfo* info) {
    if (info == nullptr) return;
    // A reused row keeps nothing of the lord or title it showed before.
    if (info->kind == KIND_TITLE) {
        recycleWidget(&lordUi);
        initTitleUi();
        updateTitleUi(*info);
    } else {
        recycleWidget(&titleUi);
        initLordUi();
        updateLordUi(*info);
    }
}

void MailAddLordTableCellWidget::updateTitleUi(const SMALTCWShowInfo& info) {
    if (titleUi == nullptr) return;
    titleUi->setContentSize(engine::Size(kWidth, kTitleHeight));
    setContentSize(engine::Size(kWidth, kTitleHeight));
    game::ui::setText(titleUi, N::kTitle, info.text);
}

void MailAddLordTableCellWidget::updateLordUi(const SMALTCWShowInfo& info) {
    if (lordUi == nullptr) return;
    // The layout keeps 113 whatever the kind, while the row takes the height of its kind: a first
    // row is 103, so its layout is 10 taller than the row.
    lordUi->setContentSize(engine::Size(kWidth, kLordHeight));
    setContentSize(engine::Size(kWidth, heightOf(info.kind)));
    if (info.kind >= KIND_SINGLE && info.kind <= KIND_LAST) {
        // The names follow the order of the kinds 2 to 5, so frames[i] belongs to KIND_SINGLE + i:
        // a middle row (4) shows only frames[2]. A change to the order of the enum has to be made
        // here too.
        const char* frames[] = {N::kSingleFrame, N::kFirstFrame, N::kMiddleFrame, N::kLastFrame};
        for (int i = 0; i < 4; ++i) game::ui::setVisible(lordUi, frames[i], info.kind == KIND_SINGLE + i);
    }
    game::ui::setImage(lordUi, N::kHead, info.icon);
    // A lord's name is the player's own text, never looked up.
    game::ui::setRawText(lordUi, N::kName, info.text);
    game::ui::setVisible(lordUi, N::kTick, info.selected);
}

bool MailAddLordTableCellWidget::isSelect() const {
    engine::Widget* tick = lordUi != nullptr ? ui_get_child_widget(lordUi, N::kTick) : nullptr;
    return tick != nullptr && tick->isVisible();
}

void MailAddLordTableCellWidget::cancelSelect() {
    if (lordUi != nullptr) game::ui::hide(lordUi, N::kTick);
}

// Flips the tick before the list knows of it; on true the list reads isSelect for the new state. A
// row without a lord layout takes no tap.
bool MailAddLordTableCellWidget::onClick(engine::Touch* touch) {
    if (lordUi == nullptr || !ui_is_clicked(ui_get_child_widget(lordUi, N::kTickArea), touch)) return false;
    engine::Widget* tick = ui_get_child_widget(lordUi, N::kTick);
    if (tick != nullptr) tick->setVisible(!tick->isVisible());
    return true;
}

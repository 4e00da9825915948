/*
 * Fills a screen with one player mail and moves its parts when the text switches to or from the
 * translation. The outer layer hands the mail to the menu, the title strip and the scrolled body.
 * The body measures the message, then stacks the letter panel, the attachment rows and the command
 * bar downwards, adding each height to actualHeight before resize runs. A tap on the translate
 * area flips the flag on the stored mail, then shifts the same widgets by the change in text
 * height instead of rebuilding them. The rows and attachments lists share one index, so they must
 * be filled and cleared together.
 */
#include <new>

#include "View/Mail/Inbox/MailDetailLayer.h"

#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldDataManager.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/MailMenuWidget.h"
#include "View/Widget/Mail/MailOverviewItemWidget.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using N = MailDetailScrollLayer::Names;

constexpr const char* kFont = "Thonburi";
constexpr float kTitleHeight = mail_screens::kTitleHeight;
constexpr float kBodyBottom = 80;
// Taken off the visible height together with the resource menu: a 1136 high view with a 100 high
// menu leaves the list 1136 - 100 - 155 = 881.
constexpr float kBodyGap = 155;
constexpr float kBodyWidth = 640;

std::string displayName(const MailData& mail) {
    const std::string shortName = mail.getOwnerAllianceShortName();
    return withShortName(shortName, mail.getOwnerName());
}

std::string messageOf(const MailData& mail, bool translated) {
    return game::ui::removeEscapeChars(translated ? mail.getTranslatedMessage() : mail.getMessage());
}

// Either part is enough, so a mail with only its topic translated also shows the switch. onClick
// asks the same question before it flips the flag.
bool hasTranslation(const MailData& mail) {
    return !mail.getTranslatedTopic().empty() || !mail.getTranslatedMessage().empty();
}

// The panel's fixed height already has room for one line, so only the height beyond it counts: a
// message 75 high gives 75 - 30 = 45, and one 30 high or lower gives 0.
float extraOf(float height) { return height > MailDetailScrollLayer::kOneLine ? height - MailDetailScrollLayer::kOneLine : 0; }

}  // namespace

MailDetailLayer* MailDetailLayer::create() { return engine::initAutoreleased(new (std::nothrow) MailDetailLayer()); }

MailDetailLayer::MailDetailLayer() : mailId(0), background(nullptr), menu(nullptr), title(nullptr), body(nullptr) {}

bool MailDetailLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    mail_screens::addFrame(this, visibleSize, background, menu, title, [this] { onBackButtonClicked(); });
    body = MailDetailScrollLayer::create();
    // A body that could not be made does not fail the screen; updateUi checks each part for null
    // before filling it.
    if (body != nullptr) {
        screen_parts::addList(this, body,
                              engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - kBodyGap));
    }
    return true;
}

void MailDetailLayer::updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) {
    // A null mail leaves the screen with what it showed before, mailId included.
    if (mail == nullptr) return;
    mailId = mail->getId();
    if (menu != nullptr) menu->updateMenu(mail, type, place);
    if (title != nullptr) title->updateTitle(mailId);
    if (body != nullptr) body->updateUi(mail, type, place);
}

bool MailDetailLayer::onClick(engine::Touch* touch) { return menu != nullptr && menu->onClick(touch); }

void MailDetailLayer::onBackButtonClicked() {
    // Closing destroys this layer, so no member may be touched after this call.
    if (MainScene* scene = mainScene()) scene->closeMailDetailLayer();
}

void MailDetailLayer::changeTranslateStatus(int id) {
    // The title gets the id alone, not the new state, so the flag on the mail must be switched
    // before this is called.
    if (title != nullptr) title->updateTitle(id);
}

MailDetailScrollLayer* MailDetailScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailDetailScrollLayer());
}

// The command bar is made once here and kept for later mails; clearRows removes just the
// attachment rows. The bar goes into the scrolled container, so it moves with the text and gets
// its position in updateUi.
bool MailDetailScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    commandBar = MailCommandWidget::create();
    if (commandBar != nullptr && container != nullptr) {
        commandBar->setLocalZOrder(500);
        container->addChild(commandBar);
    }
    return true;
}

// Both lists are emptied together because onClick uses a row's index to find its attachment. The
// row pointers are dropped right after the widgets leave their parent, so none is kept past its
// widget's removal.
void MailDetailScrollLayer::clearRows() {
    for (engine::Widget* row : rows) row->removeFromParent();
    rows.clear();
    attachments.clear();
}

void MailDetailScrollLayer::onExit() {
    // Rows are taken out while the layer is still whole, before the base class handles the exit.
    // Showing attachments again needs another updateUi.
    clearRows();
    ScrollLayer::onExit();
}

MailDetailLayer* MailDetailScrollLayer::getMailDetailLayer() { return dynamic_cast<MailDetailLayer*>(getParent()); }

// Refills the body from the top down. The y axis points up, so each part's position is its lower
// edge, and the running actualHeight equals the distance from viewHeight down to the lower edge of
// the last part placed. The order of the steps matters: the message height decides where the panel
// ends, the panel where the rows start, and the rows where the command bar goes.
void MailDetailScrollLayer::updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) {
    clearRows();
    layOutBetweenBorders(getUIResourceMenuHeight() + kTitleHeight, kBodyBottom);
    // Starts again from the borders alone, since the same screen is refilled for each mail and the
    // heights of the last one must not add up.
    actualHeight = topBorder + bottomBorder;
    if (mail == nullptr) {
        resize();
        return;
    }
    mailId = mail->getId();
    const float bodyTop = viewHeight - topBorder - bottomBorder;
    // The panel is built for the first mail and reused afterwards. messageBase is fixed at that
    // moment, so later shifts are worked out from one origin and do not pile up from mail to mail.
    if (bodyLayout == nullptr) {
        addWidget(container, bodyLayout, kBodyLayout, engine::Vec2(0, bodyTop - kBodyHeight));
        if (bodyLayout == nullptr) {
            ENGINE_ASSERT_LOG();
            resize();
            return;
        }
        bodyLayout->setLocalZOrder(500);
        messageBase = engine::Vec2(300, 14);
    }
    game::ui::setImage(bodyLayout, N::kHead, WorldController::getPlayerIcon(mail));
    // The sender's name and the message are the players' own: shown as written.
    game::ui::setRawText(bodyLayout, N::kName, displayName(*mail));

    float extra = 0;
    if (engine::Text* message = ui_get_child_text(bodyLayout, N::kMessage)) {
        message->setFontName(kFont);
        message->setTextHorizontalAlignment(engine::HAlign::Left);
        message->setTextVerticalAlignment(engine::VAlign::Top);
        message->setLineBreakWithoutSpaces(true);
        // The reused label still has the area fitted to the previous text, so it gets the full 500
        // back before the new text is measured, and is then shrunk to the measured height.
        message->setTextAreaSize(engine::Size(message->getContentSize().width, kMessageAreaHeight));
        message->setVisible(true);
        const std::string text = messageOf(*mail, mail->isTranslateShowing());
        if (message->getString() != text) message->setString(text);
        const float h = message->getRenderedSize().height;
        message->setTextAreaSize(engine::Size(message->getContentSize().width, h));
        // The label's box grows with its lines, as the body does.
        message->setContentSize(engine::Size(message->getContentSize().width, h));
        extra = extraOf(h);
        // Half of the extra height is taken off because the panel grows by all of it. With h = 75,
        // extra is 45, the panel is 265 high and the label's y is 14 - 22.5 = -8.5.
        message->setPosition(engine::Vec2(messageBase.x, messageBase.y - extra / 2));
    } else {
        ENGINE_ASSERT_LOG();
    }
    actualHeight += kBodyHeight + extra;
    bodyLayout->setContentSize(engine::Size(kBodyWidth, kBodyHeight + extra));
    bodyLayout->setPosition(engine::Vec2(0, bodyTop - kBodyHeight - extra));

    game::ui::setVisible(bodyLayout, N::kTranslate, hasTranslation(*mail));
    if (!mail->isTranslateShowing()) {
        game::ui::setText(bodyLayout, N::kVersion, "202206");
    } else if (!mail->getLanguage().empty()) {
        ui_set_text_with_arg_1(bodyLayout, N::kVersion, "202205", mail->getLanguage());
    }

    const engine::ValueMap& params = mail->getParam();
    const auto favorites = params.find("favorite");
    // A mail without this entry, or with one that is not a list, gets no rows, and the command bar
    // follows the panel directly.
    if (favorites != params.end() && favorites->second.getType() == engine::Value::Type::VECTOR) {
        float y = bodyLayout->getPosition().y;
        for (const engine::Value& entry : favorites->second.asValueVector()) {
            y -= kRowHeight;
            engine::Widget* row = nullptr;
            addWidget(container, row, kAttachmentLayout, engine::Vec2(0, y));
            if (row == nullptr) continue;
            rows.push_back(row);
            // The empty slot must exist before initAttchmentUi runs, because that method writes to
            // the last slot. An entry that is not a map is passed as an empty one and leaves the
            // slot empty.
            attachments.emplace_back();
            initAttchmentUi(row, entry.getType() == engine::Value::Type::MAP ? entry.asValueMap() : engine::ValueMap());
        }
        actualHeight += kRowHeight * static_cast<float>(rows.size());
    }

    if (commandBar != nullptr) {
        const float b = commandBar->getContentSize().height;
        commandBar->updateShowStatus(mail, type, place);
        // Places the bar right under the last row. With two rows and extra 45, actualHeight is the
        // borders plus 265 and 180, and the bar's lower edge lies its own height below that.
        commandBar->setPosition(engine::Vec2(0, viewHeight - actualHeight - b));
        actualHeight += b;
    }
    resize();
}

void MailDetailScrollLayer::initAttchmentUi(engine::Widget* row, const engine::ValueMap& entry) {
    // All seven keys must be present and not null before anything is read, so the at() calls below
    // cannot throw for a missing key. On an early return the slot stays empty and the row keeps
    // its layout's contents.
    for (const char* key : {"tileType", "tileHead", "server_id", "x", "y", "name", "type"}) {
        const auto found = entry.find(key);
        if (found == entry.end() || found->second.isNull()) return;
    }
    SMDSLAttachmentInfo info;
    info.serverId = entry.at("server_id").asInt();
    info.x = entry.at("x").asInt();
    info.y = entry.at("y").asInt();
    info.type = entry.at("type").asInt();
    info.tileType = entry.at("tileType").asInt();
    info.tileHead = entry.at("tileHead").asInt();
    info.name = entry.at("name").asString();
    if (!attachments.empty()) attachments.back() = info;
    game::ui::setImage(row, N::kRowIcon, TileMapBookmark::getIcon(static_cast<TileMapBookmark::Type>(info.type)));
    // The bookmark's name is the player's own.
    game::ui::setRawText(row, N::kRowName, info.name);
    ui_set_coordinates(row, N::kRowCoordinates, info.serverId, info.x, info.y);
    const ConfigManager* config = ConfigManager::getInstance();
    // Asks for the same mail id and coordinates that onClick records on saving, so the button is
    // already dim when the mail is opened again.
    const bool saved = config != nullptr && config->isHaveMailAttachmentFavorites(mailId, info.x, info.y);
    game::ui::setBright(row, N::kRowSave, !saved);
}

// Tries the translate area first, then the save buttons, then the command bar; the first one hit
// decides the result.
bool MailDetailScrollLayer::onClick(engine::Touch* touch) {
    if (bodyLayout != nullptr && ui_child_is_clicked(bodyLayout, N::kTranslateTap, touch)) {
        const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
        // The tap is used up even when the mail is gone from the store or has no translation.
        if (mail == nullptr || !hasTranslation(*mail)) return true;
        const bool showing = !mail->isTranslateShowing();
        mail->setTranslateShowing(showing);
        changeTranslateStatus(showing, messageOf(*mail, showing), mail->getLanguage());
        if (MailDetailLayer* screen = getMailDetailLayer()) {
            screen->changeTranslateStatus(mailId);
            // The map lives on the stack, so a receiver must copy the id rather than keep the
            // pointer.
            engine::ValueMap changed{{"id", engine::Value(mailId)}};
            engine::NotificationCenter::getInstance().postNotification(MailOverviewItemWidget::kTranslateChanged,
                                                                       &changed);
        }
        return true;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!ui_child_button_is_clicked(rows[i], N::kRowSave, touch)) continue;
        // A row with an empty slot has nothing to save; the tap ends here and is not offered to
        // the command bar.
        if (i >= attachments.size() || !attachments[i].has_value()) return false;
        const SMDSLAttachmentInfo& info = *attachments[i];
        // The saved bookmark gets the type Star whatever type the attachment has; the attachment's
        // own type only picks the row's icon.
        WorldDataManager::getInstance()->addTileMapBookmark(TileMapBookmark::Star, info.name, info.serverId, info.x,
                                                            info.y, info.tileType, info.tileHead,
                                                            TileMapBookmark::SourceMail);
        if (ConfigManager* config = ConfigManager::getInstance()) {
            config->addMailAttachmentFavorites(mailId, info.x, info.y);
        }
        game::ui::setBright(rows[i], N::kRowSave, false);
        return true;
    }
    return commandBar != nullptr && commandBar->onClick(touch);
}

void MailDetailScrollLayer::changeTranslateStatus(bool showing, const std::string& text, const std::string& language) {
    engine::Text* message = bodyLayout != nullptr ? ui_get_child_text(bodyLayout, N::kMessage) : nullptr;
    if (message == nullptr) return;
    // The old height must be read before the text changes, as everything below moves by the
    // difference. Going from 60 to 90 gives delta 30: the panel grows by 30 and its lower edge,
    // the rows and the bar drop by 30, while the label's y goes from -1 to -16. A shorter text
    // gives a negative delta and moves them up.
    const float before = message->getRenderedSize().height;
    message->setVisible(true);
    message->setTextAreaSize(engine::Size(message->getContentSize().width, kMessageAreaHeight));
    if (message->getString() != text) message->setString(text);
    const float after = message->getRenderedSize().height;
    const float delta = after - before;
    message->setTextAreaSize(engine::Size(message->getContentSize().width, after));
    message->setContentSize(engine::Size(message->getContentSize().width, after));
    message->setPosition(engine::Vec2(messageBase.x, messageBase.y - extraOf(after) / 2));
    actualHeight += delta;
    const engine::Size size = bodyLayout->getContentSize();
    bodyLayout->setContentSize(engine::Size(kBodyWidth, size.height + delta));
    bodyLayout->setPosition(engine::Vec2(bodyLayout->getPosition().x, bodyLayout->getPosition().y - delta));
    if (!showing) {
        game::ui::setText(bodyLayout, N::kVersion, "202206");
    } else if (!language.empty()) {
        ui_set_text_with_arg_1(bodyLayout, N::kVersion, "202205", language);
    }
    for (engine::Widget* row : rows) row->setPosition(engine::Vec2(row->getPosition().x, row->getPosition().y - delta));
    if (commandBar != nullptr) {
        commandBar->setPosition(engine::Vec2(commandBar->getPosition().x, commandBar->getPosition().y - delta));
    }
    resize();
}

/*
 * Ties the shared list screen to one mail box: mailType picks the title, the stored list, the
 * table and the box-wide requests. It also adds the inbox search, which starts when the table
 * posts kShowSearch: onSearchShow builds the bar on first use, shows it and moves the table's top
 * border down. Taps go to the bar before the base class, and its button either filters the rows
 * through searchMail or closes the bar. setMailType has to come before the first updateMails,
 * because the table receives the type only when it is made.
 */
#include "View/Mail/MailOverviewLayer.h"

#include <map>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Logic/Mail/MailManager.h"
#include "View/Mail/MailOverviewTableViewLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/Widget/TextFieldWrapper.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {

using S = MailOverviewLayer::SearchNames;

const std::map<int, const char*>& titleKeys() {
    static const std::map<int, const char*> keys = {{kMailTypeInbox, "130001"},    {kMailTypeBattleReport, "130002"},
                                                    {kMailTypeAlliance, "130003"}, {kMailTypeSystem, "130004"},
                                                    {kMailTypeOfficial, "130200"}, {kMailTypeSaved, "130006"}};
    return keys;
}

}  // namespace

MailOverviewLayer* MailOverviewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailOverviewLayer());
}

MailOverviewLayer::~MailOverviewLayer() = default;

// The observer is added after the base init has succeeded, and the base destructor removes it
// together with its own.
bool MailOverviewLayer::init() {
    if (!MailOverviewBaseLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice&) { onSearchShow(); }, MailOverviewTableViewLayer::kShowSearch);
    return true;
}

// A type missing from the table, such as the initial 0 before setMailType, gets no title.
std::string MailOverviewLayer::getOverviewTitle() {
    const auto key = titleKeys().find(mailType);
    return key != titleKeys().end() ? key->second : "";
}

std::shared_ptr<MailListData> MailOverviewLayer::getMailListData() {
    return MailDataManager::getInstance()->getMailListData(mailType);
}

MailOverviewTableViewBaseLayer* MailOverviewLayer::createTableViewLayer() {
    MailOverviewTableViewLayer* created = MailOverviewTableViewLayer::create();
    // The type is copied into the table here, once; a later setMailType on this screen does not
    // reach a table already made.
    if (created != nullptr) created->setMailType(mailType);
    return created;
}

void MailOverviewLayer::requestMailList() { MailManager::getInstance()->doGetMailByType(mailType, 0); }
// This and the next two act on the box as a whole, by type. The base calls them when all mails are
// checked, and sends ids otherwise.
void MailOverviewLayer::doDeleteAllMail() { MailManager::getInstance()->doDeleteAllMail(mailType); }
void MailOverviewLayer::doReadAllMail() { MailManager::getInstance()->doReadAllMail(mailType); }
void MailOverviewLayer::doGetAllRewards() { MailManager::getInstance()->doGetAllAttachmentReward(mailType); }

void MailOverviewLayer::onMenuBackClicked() {
    if (MainScene* scene = mainScene()) scene->closeMailOverviewLayer();
}

void MailOverviewLayer::refreshShowMailUi(int mailId) {
    if (table != nullptr) table->refreshShowMailUi(mailId);
}

// The visible search bar is asked first because it lies over the list. A tap it takes never
// reaches the header or the command bar.
bool MailOverviewLayer::onClick(engine::Touch* touch) {
    if (searchBar != nullptr && searchBar->isVisible()) {
        if (ui_is_clicked(searchButton, touch)) {
            std::string text = searchField != nullptr ? searchField->getString() : "";
            // Trimming works on a copy, so blanks alone count as empty and close the bar, while "
            // ab " searches for "ab".
            string_trim(&text);
            if (text.empty()) {
                searchBar->setVisible(false);
                // Gives the rows back the band the bar took; onSearchShow had added kSearchHeight
                // to this border.
                if (table != nullptr) table->setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight()));
            } else if (table != nullptr) {
                table->searchMail(text);
            }
            return true;
        }
        // Taps on the rest of the bar are swallowed without effect, so they cannot trigger
        // anything beneath it.
        if (ui_is_clicked(searchBar, touch)) return true;
    }
    return MailOverviewBaseLayer::onClick(touch);
}

// Pulling again while the bar is up does nothing, so the typed text and the border stay. The bar
// is checked again after initSearchWidget because its layout may fail to load.
void MailOverviewLayer::onSearchShow() {
    if (mailType != kMailTypeInbox) return;
    if (searchBar != nullptr && searchBar->isVisible()) return;
    initSearchWidget();
    if (searchBar == nullptr) return;
    searchBar->setVisible(true);
    updateTextField();
    if (table != nullptr) {
        table->setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight() + kSearchHeight));
    }
}

// Builds the bar once and leaves it hidden. If the layout cannot be loaded searchBar stays null,
// so the next pull tries again.
void MailOverviewLayer::initSearchWidget() {
    if (searchBar != nullptr) return;
    // Puts the bar directly below the menu. With a height of 1136 and a menu of 100, y is 1136 -
    // 100 - 88 = 948, and the bar fills 948 to 1036, the band onSearchShow frees in the table.
    const float y = getContentSize().height - getUIResourceMenuHeight() - kSearchHeight;
    addWidget(this, searchBar, kSearchLayout, engine::Vec2(0, y));
    if (searchBar == nullptr) return;
    searchBar->setLocalZOrder(500);
    searchBar->setVisible(false);
    searchField = ui_get_child_textfield(searchBar, S::kField);
    searchButton = ui_new_general_13_get_button(searchBar, 3, "B100064");
    engine::ScrollView* scroll = ui_get_child_scrollview(searchBar, S::kScroll);
    if (engine::ImageView* back = ui_get_child_imageview(searchBar, S::kFieldBack)) {
        back->setScale9Enabled(true);
        back->loadTexture("ui_9p_01.png", engine::TextureResType::Plist);
    }
    if (searchField != nullptr) {
        searchField->setTextColor(engine::Color4B(0, 0, 0, 255));
        // The wrapper reports the field's events, and adding it as a child ties its life to this
        // layer, which its callback captures. Without a wrapper the field still gets its colour
        // and placeholder, but the button label no longer follows the typing.
        fieldWrapper = TextFieldWrapper::create(searchField, scroll, searchBar);
        if (fieldWrapper != nullptr) {
            fieldWrapper->setTextFieldFixed(true);
            fieldWrapper->setTextNumVisible(false);
            addChild(fieldWrapper);
            fieldWrapper->textFieldEventCallback = [this](engine::Widget* sender, engine::TextField::EventType type) {
                onTextFieldEvent(sender, type);
            };
        }
        searchField->setPlaceHolder(game::ui::getText("131500"));
    }
    blockingWidgets.push_back(searchBar);
}

void MailOverviewLayer::onTextFieldEvent(engine::Widget* /*sender*/, engine::TextField::EventType type) {
    // Only these two events change the text, so the others need no new label.
    if (type == engine::TextField::EventType::InsertText || type == engine::TextField::EventType::DeleteBackward) {
        updateTextField();
    }
}

void MailOverviewLayer::updateTextField() {
    if (searchBar == nullptr || searchField == nullptr) return;
    engine::Button* inner = ui_get_child_button(searchButton, "Button_3");
    if (inner == nullptr) return;
    // The label tells what the button will do: one text while the field is empty and a press
    // closes the bar, the other once there is something to search for.
    game::ui::setButtonText(inner, searchField->getString().empty() ? "B100034" : "B100064");
}

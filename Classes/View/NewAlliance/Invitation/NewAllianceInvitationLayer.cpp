/*
 * Runs the three-tab recruiting screen: init puts up background and tab bar, and a tap or one of
 * the show methods goes through selectTab, which makes the tab's list when needed, shows it, hides
 * the others and tells it to load. No tab is chosen in init, so the opener has to call a show
 * method. The search bar is built on the first visit to the players' tab. Its button cleans the
 * typed keyword and hands it to the search list, which in turn calls back here to show or hide the
 * tip. currentTab and the three list pointers are the state these steps share.
 */
#include "View/NewAlliance/Invitation/NewAllianceInvitationLayer.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <string>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Mail/MailDataManager.h"
#include "View/NewAlliance/Invitation/NewAllianceInvitationTableViewLayer.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {

// Tabs 1 to 3 at their index less one.
constexpr screen_parts::TabButton kTabs[] = {
    {"Button_3", "135122", 100},
    {"Button_4", "135006", 101},
    {"Button_5", "135121", 102},
};

// Takes 1 to 3; kNoTab would index before the table, so callers loop from kSearchTab or check the
// range first.
const screen_parts::TabButton& rowOf(int tab) { return kTabs[tab - 1]; }

// The keyword without emoji: every character of four UTF-8 bytes, the
// symbols and dingbats U+2600 to U+27BF, the variation selector U+FE0F and
// the joiner U+200D. The shared trim keeps emoji.
std::string withoutEmoji(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        // The lead byte gives the character's length. A stray continuation byte (0x80 to 0xBF)
        // falls through as length 1 and is kept, so the loop moves on even in malformed text.
        if (byte >= 0xF0) {
            length = 4;
        } else if (byte >= 0xE0) {
            length = 3;
        } else if (byte >= 0xC0) {
            length = 2;
        }
        // Text cut off inside a character leaves a shorter piece. It then has a length below 4 or
        // 3 and is copied as it is, and piece[1] below is read only when three bytes are there.
        length = std::min(length, text.size() - i);
        const std::string piece = text.substr(i, length);
        bool emoji = length == 4;
        if (length == 3) {
            const auto second = static_cast<unsigned char>(piece[1]);
            // The second byte is enough for the symbol range: U+2600 is E2 98 80 and U+27BF is E2
            // 9E BF, and each second byte covers 64 code points. The joiner E2 80 8D has second
            // byte 80, outside that range, so it is compared whole.
            emoji = (byte == 0xE2 && second >= 0x98 && second <= 0x9E) || piece == "\xEF\xB8\x8F" ||
                    piece == "\xE2\x80\x8D";
        }
        if (!emoji) out += piece;
        i += length;
    }
    return out;
}

// Writes the title only when it differs, so a button that already shows the text is left alone.
void setTitle(engine::Button* button, const std::string& key) {
    const std::string title = game::ui::getText(key);
    if (button->getTitleText() != title) button->setTitleText(title);
}

}  // namespace

NewAllianceInvitationLayer* NewAllianceInvitationLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceInvitationLayer());
}

// The results are stored in the mail data manager, not in the lists, and would otherwise outlive
// the screen.
NewAllianceInvitationLayer::~NewAllianceInvitationLayer() {
    if (MailDataManager* mail = MailDataManager::getInstance()) mail->resetUserSearchResults();
}

bool NewAllianceInvitationLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("135078");
    addWidget(this, background, kBackgroundLayout, engine::Vec2(0, 0));
    if (background != nullptr) {
        background->setAnchorPoint(engine::Vec2(0, 0));
        background->setPosition(engine::Vec2(0, 0));
        background->setContentSize(visibleSize);
        background->setLocalZOrder(1);
        background->setVisible(true);
        // The background is disabled and takes no touches, as it covers the whole visible area
        // behind the tabs and lists.
        background->setEnabled(false);
        background->setTouchEnabled(false);
    }
    // With a visible height of 1136 and a menu of 100, the tab bar's y is 1136 - 100 - 86 = 950,
    // and the search bar later goes to 950 - 120 = 830.
    addPoolWidget(this, &pool, tabBar, kTabBarLayout,
                  engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kTabBarHeight));
    screen_parts::titleTabs(tabBar, kTabs, std::size(kTabs));
    return true;
}

void NewAllianceInvitationLayer::initSearchWidget() {
    // Runs once; later visits to the players' tab reuse the bar together with the text typed in
    // it.
    if (searchWidget != nullptr) return;
    const float y = tabBar != nullptr ? tabBar->getPositionY() : visibleSize.height - getUIResourceMenuHeight();
    addPoolWidget(this, &pool, searchWidget, kSearchBarLayout, engine::Vec2(0, y - kSearchBarHeight));
    if (searchWidget == nullptr) return;
    searchWidget->setEnabled(true);
    searchWidget->setTouchEnabled(true);
    searchWidget->setSwallowTouches(false);
    if (engine::Button* button = ui_get_child_button(searchWidget, "Button_3")) {
        button->setVisible(true);
        setTitle(button, "B100064");
    } else {
        ENGINE_ASSERT_LOG();
    }
    game::ui::setRawText(searchWidget, "Label_8", "");
    game::ui::hide(searchWidget, "Label_9");
    game::ui::setText(searchWidget, "Label_10", "A200011");
    searchField = ui_get_child_textfield(searchWidget, "TextField_5");
    // Without the field the bar stays up, and onClick treats the keyword as empty, which ends in
    // the alert.
    if (searchField == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    searchField->setEnabled(true);
    searchField->setTouchEnabled(true);
    searchField->setSwallowTouches(false);
    searchField->setVisible(true);
    searchField->setMaxLengthEnabled(true);
    searchField->setMaxLength(kMaxKeywordLength);
    searchField->setPlaceHolder("");
    searchField->setString("");
    // The event type is passed on as a number, so the cases 0 to 3 in onTextFieldEvent depend on
    // the order of the engine's enum.
    searchField->addEventListener([this](engine::Widget* sender, engine::TextField::EventType type) {
        onTextFieldEvent(sender, static_cast<int>(type));
    });
}

// Returns a reference to the member pointer, so selectTab can store a new list through it. Any
// value other than the first two tabs yields the invited list.
NewAllianceInvitationTableViewLayer*& NewAllianceInvitationLayer::listOf(int tab) {
    switch (tab) {
        case kSearchTab: return searchList;
        case kApplicantTab: return applicantList;
        default: return invitedList;
    }
}

void NewAllianceInvitationLayer::showSearchList() { selectTab(kSearchTab); }
void NewAllianceInvitationLayer::showApplicantList() { selectTab(kApplicantTab); }
void NewAllianceInvitationLayer::showInvitedList() { selectTab(kInvitedTab); }

void NewAllianceInvitationLayer::selectTab(int tab) {
    // Choosing the current tab again does nothing, so repeated taps send no new request.
    if (tab < kSearchTab || tab > kInvitedTab || currentTab == tab) return;
    // Set before the list is told to load: the search list calls back into setSearchTipVisible,
    // which ignores calls while another tab is current.
    currentTab = tab;
    screen_parts::brightenTab(tabBar, kTabs, std::size(kTabs), static_cast<std::size_t>(tab - 1));
    const float menu = getUIResourceMenuHeight();
    NewAllianceInvitationTableViewLayer*& list = listOf(tab);
    if (list == nullptr) {
        list = NewAllianceInvitationTableViewLayer::create();
        if (list == nullptr) return;
        // Only the players' tab gives up 120 more of its height, for the search bar.
        const float barBelow = tab == kSearchTab ? kSearchBarHeight : 0;
        screen_parts::addList(this, list,
                              engine::Size(visibleSize.width, visibleSize.height - menu - kTabBarHeight - barBelow),
                              rowOf(tab).order);
    }
    screen_parts::showList(list, true);
    for (int other = kSearchTab; other <= kInvitedTab; ++other) {
        NewAllianceInvitationTableViewLayer* hidden = listOf(other);
        if (other == tab || hidden == nullptr) continue;
        screen_parts::showList(hidden, false);
    }
    if (tab == kSearchTab) {
        // The bar must exist before the list loads, because the list looks up the search button
        // and the tip through this screen.
        initSearchWidget();
        if (searchWidget != nullptr) searchWidget->setVisible(true);
        list->showSearchList();
        return;
    }
    if (searchWidget != nullptr) searchWidget->setVisible(false);
    // The search list sets its own top border according to its results; the other two get theirs
    // here. Coming back to one of these tabs asks the server again, while the search list keeps
    // its keyword and rows.
    list->setTopBorder(static_cast<int>(menu + kTabBarHeight));
    if (tab == kApplicantTab) {
        list->showApplicantList();
    } else {
        list->showInvitedList();
    }
}

bool NewAllianceInvitationLayer::onClick(engine::Touch* touch) {
    for (int tab = kSearchTab; tab <= kInvitedTab; ++tab) {
        // A tap on the current tab's button also counts as handled, though selectTab then changes
        // nothing.
        if (ui_child_is_clicked(tabBar, rowOf(tab).button, touch)) {
            selectTab(tab);
            return true;
        }
    }
    if (searchWidget == nullptr || !searchWidget->isVisible() ||
        !ui_child_button_is_clicked(searchWidget, "Button_3", touch)) {
        return false;
    }
    if (currentTab == kSearchTab && searchList != nullptr) {
        std::string keyword = withoutEmoji(searchField != nullptr ? searchField->getString() : std::string());
        // Trimmed after the emoji are gone, since removing one can expose a blank: an emoji
        // followed by " ab" becomes " ab", then "ab".
        string_trim(&keyword);
        // Counts bytes, not characters: "ab" is refused, "abc" passes, and so does a single
        // three-byte character.
        if (keyword.size() > 2) {
            searchList->showSearchList(keyword);
        } else if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200010", "A200011", nullptr, "B100033");
        }
    }
    return true;
}

// Only attach and detach change state, the one isKeyboardOpen reports; insert and delete are just
// logged.
void NewAllianceInvitationLayer::onTextFieldEvent(engine::Widget* /*sender*/, int event) {
    switch (event) {
        case 0:
            ENGINE_LOG("attach with ime");
            keyboard.attach();
            break;
        case 1:
            ENGINE_LOG("detach with ime");
            keyboard.detach();
            break;
        case 2:
            ENGINE_LOG("insert text");
            break;
        case 3:
            ENGINE_LOG("delete backward");
            break;
        default:
            break;
    }
}

void NewAllianceInvitationLayer::setSearchTipVisible(bool visible) {
    // An answer can reach the search list while another tab is shown; the tip is then left as it
    // was.
    if (currentTab != kSearchTab || searchWidget == nullptr) return;
    game::ui::setVisible(searchWidget, "Label_8", visible);
    game::ui::setVisible(searchWidget, "Label_10", visible);
}

void NewAllianceInvitationLayer::showSearchTip() { setSearchTipVisible(true); }
void NewAllianceInvitationLayer::hideSearchTip() { setSearchTipVisible(false); }

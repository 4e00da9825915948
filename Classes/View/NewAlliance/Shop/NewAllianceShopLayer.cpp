/*
 * Builds the shop screen in two stages. init() registers for member info and adds the title and
 * frame; updateShop() then loads the images the shop uses. The loader's callback, later calls of
 * updateShop() and the member info notice all lead to updateContribution(), which creates the
 * header and list if they are missing and rewrites the contribution figure, so it may run any
 * number of times.
 */
#include "View/NewAlliance/Shop/NewAllianceShopLayer.h"

#include <new>
#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/NewAlliance/Shop/NewAllianceShopListLayer.h"
#include "View/NewAlliance/NewAllianceFrame.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

NewAllianceShopLayer* NewAllianceShopLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceShopLayer());
}

// The observer and the loader's callback both capture this, so the layer removes the one and gives
// up its hold on the other here.
NewAllianceShopLayer::~NewAllianceShopLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    imagesLoader.reset();
}

bool NewAllianceShopLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onMemberInfoUpdated(object); },
        notice::kUiAllianceMemberInfoUpdated);
    addUIMenu("135007");
    alliance_frame::add(this, frameWidget, visibleSize);
    return true;
}

// imagesLoader also serves as the mark that loading was started: the first call by a member
// creates it, and later calls just refresh the figure. For a non-member nothing is loaded or
// built.
void NewAllianceShopLayer::updateShop() {
    if (!AllianceDataManager::isMember()) return;
    if (imagesLoader) {
        updateContribution();
        return;
    }
    imagesLoader = std::make_shared<AsyncImagesLoader>(
        std::vector<std::string>{"plist/league-0.pvr.ccz", "plist/item-citybuff-0.pvr.ccz"},
        std::vector<std::string>{"plist/league-0.plist", "plist/item-citybuff-0.plist"},
        [this]() { loadingResourceFinished(); });
}

void NewAllianceShopLayer::loadingResourceFinished() { updateContribution(); }

void NewAllianceShopLayer::onMemberInfoUpdated(const engine::Notice& /*object*/) { updateContribution(); }

void NewAllianceShopLayer::updateContribution() {
    const float menu = getUIResourceMenuHeight();
    const float h = visibleSize.height;
    const float header = NewAllianceShopListLayer::kHeaderHeight;
    // Header and list are each tested for null, so a part that could not be created is tried again
    // on the next update.
    if (headerWidget == nullptr) {
        // The header's bottom edge and the list's height are the same number, so the two meet: 960
        // high with a menu of 80 and a header of 100 gives 780.
        addPoolWidget(this, &pool, headerWidget, kHeaderLayout, engine::Vec2(0, h - menu - header));
        if (headerWidget != nullptr) {
            game::ui::setImage(headerWidget, "Image_3", "loyalty_icon");
            if (ui_get_child_text(headerWidget, "Label_4") == nullptr) {
                ENGINE_ASSERT_LOG();
            } else {
                game::ui::show(headerWidget, "Label_4");
                game::ui::setText(headerWidget, "Label_4", "135129");
            }
            // Looked up once, when the header is made. It stays null if the layout lacks it, and
            // onClick() tests for that.
            contributionButton = ui_get_child_widget(headerWidget, "Button_8");
        }
    }
    if (listLayer == nullptr) {
        listLayer = NewAllianceShopListLayer::create();
        if (listLayer != nullptr) {
            screen_parts::addList(this, listLayer, engine::Size(visibleSize.width, h - menu - header));
        }
    }
    // The list above does not depend on the header; just the figure below does.
    if (headerWidget == nullptr) return;
    if (ui_get_child_text(headerWidget, "Label_5") == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    AllianceDataManager* data = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceMemberInfo> member = data != nullptr ? data->getMemberInfo() : nullptr;
    // Until member info is there the figure reads 0, and the notice handled by
    // onMemberInfoUpdated() replaces it.
    const int32_t contribution = member != nullptr ? member->getContribution() : 0;
    game::ui::show(headerWidget, "Label_5");
    game::ui::setRawText(headerWidget, "Label_5",
                         LanguageConfig::getInstance()->getString(toThousandSeparatorString(static_cast<int>(contribution))));
}

bool NewAllianceShopLayer::onClick(engine::Touch* touch) {
    // Taps before the header is built, or outside the button, are reported as not handled.
    if (contributionButton == nullptr || !ui_button_is_clicked(contributionButton, touch)) return false;
    NewAlliancePopupLayer::showShopContribution();
    return true;
}

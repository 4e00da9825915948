/*
 * One widget serves both as a shop row and as the pack's window, made of an upper and a lower part
 * stacked by arrangeWidgets. updateBag fills it as a row; updateBagWindowImmediately, fillWindow
 * and updateBagWindow fill it as a window and differ in how they treat the sheet. All of them set
 * giftBagId_, from which the fill steps look the pack up again. The downloads_ flag decides
 * whether pictures and texts are fetched when missing or taken as they are on the device.
 */
#include <new>

#include "View/Recharge/RechargeRichBagWidget.h"

#include "2d/Label.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ImageDownloadController.h"
#include "Data/Recharge/GiftBagData.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Recharge/RechargeBagItemsWidget.h"
#include "View/Recharge/RechargeShared.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Layout.h"

namespace {

// The pack's downloaded picture in the named view; the view is hidden
// without a picture name.
void showPicture(engine::Widget* root, const std::string& name, const std::string& picture) {
    engine::Widget* view = ui_get_child_widget(root, name);
    if (view == nullptr) return;
    if (picture.empty()) {
        view->setVisible(false);
        return;
    }
    view->setVisible(true);
    // Starts no download: the name is turned into a file name and set directly.
    ImageDownloaderNode::doSetImage(view, ImageDownloadController::getImageFileName(picture));
}

// The same with the picture fetched when missing, the placeholder meanwhile.
void fetchPicture(engine::Widget* root, const std::string& name, const std::string& picture,
                  const std::string& placeholder) {
    engine::Widget* view = ui_get_child_widget(root, name);
    if (view == nullptr) return;
    if (picture.empty()) {
        view->setVisible(false);
        return;
    }
    // Shown again explicitly, since an earlier pack without this picture may have hidden the view.
    view->setVisible(true);
    ImageDownloaderNode::downloadImage(root, name, picture, placeholder);
}

bool hasText(const std::string& key) {
    LanguageConfig* language = LanguageConfig::getInstance();
    // Also false without a language table, so callers then take their fallback key.
    return language != nullptr && language->hasString(key);
}

}  // namespace

RechargeRichBagWidget* RechargeRichBagWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) RechargeRichBagWidget());
}

RechargeRichBagWidget::~RechargeRichBagWidget() {
    // Only a window announced by updateBagWindowImmediately says that it closed and pauses the
    // recording; rows and other windows end silently.
    if (!opened_) return;
    // The centre may already be gone when the program shuts down.
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().postNotification(kClosedEvent, nullptr);
    }
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->pause();
}

bool RechargeRichBagWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    // No part exists yet. They are made by the first fill, so update can run before there is
    // anything to write to.
    scheduleUpdate();
    return true;
}

void RechargeRichBagWidget::update(float /*seconds*/) {
    if (frameCounter_++ % 10 == 0) updateTime();
}

void RechargeRichBagWidget::updateBag(const RechargeContainerItemWidget::ItemInfo& info) {
    // Only the id is checked here; the two update steps return on their own if the pack is gone.
    if (info.giftBagId < 1) return;
    giftBagId_ = info.giftBagId;
    itemInfo_ = info;
    updateTopWidget(false);
    updateBottomWidget(false);
    arrangeWidgets();
}

void RechargeRichBagWidget::updateBagWindowImmediately(int giftBagId) {
    if (recharge_shared::pack(giftBagId) == nullptr) return;
    giftBagId_ = giftBagId;
    // Announced once, however often the window is filled, and not at all with downloads_ on.
    if (!opened_ && !downloads_) {
        opened_ = true;
        engine::NotificationCenter::getInstance().postNotification(kOpenedEvent, nullptr);
        if (const auto& appsee = AppseeSDK::getInstance()) {
            appsee->startScreen("recharge");
            appsee->resume();
        }
    }
    // Loads the sheet on the spot, so its frames are registered before the layouts are built. If
    // the picture fails to load, the window is filled all the same.
    engine::Texture* texture = engine::TextureCache::getInstance().addImage(kSheetImage);
    if (texture != nullptr) engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet, texture);
    doUpdateBagWindow();
}

// Fills the window without loading the sheet or announcing anything.
void RechargeRichBagWidget::fillWindow(int giftBagId) {
    if (recharge_shared::pack(giftBagId) == nullptr) return;
    giftBagId_ = giftBagId;
    doUpdateBagWindow();
}

void RechargeRichBagWidget::updateBagWindow(int giftBagId) {
    if (recharge_shared::pack(giftBagId) == nullptr) return;
    // Set before the loader is checked, so a call for another pack while the sheet loads changes
    // which pack the callback shows.
    giftBagId_ = giftBagId;
    if (imageLoader_ != nullptr) return;
    imageLoader_ = std::make_shared<AsyncImageLoader>(kSheetImage, kSheet,
                                                      [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

void RechargeRichBagWidget::loadingResourceFinished(engine::Texture* /*texture*/) { doUpdateBagWindow(); }

void RechargeRichBagWidget::doUpdateBagWindow() {
    // The order matters: the lower part takes the height the upper one leaves free, and
    // arrangeWidgets needs both sizes.
    updateTopWidget(true);
    updateBottomWidget(true);
    arrangeWidgets();
}

void RechargeRichBagWidget::updateTopWidget(bool window) {
    const std::shared_ptr<GiftBagData> pack = recharge_shared::pack(giftBagId_);
    if (pack == nullptr) return;
    // The part and its number label are made once; later fills change only their contents.
    if (upperPart_ == nullptr) {
        addWidget(this, upperPart_, kUpperLayout, engine::Vec2(0, 0));
        numberLabel_ = recharge_shared::addNumberLabel(ui_get_child_widget(upperPart_, "Panel_down"), engine::Vec2(158, 61));
    }
    if (downloads_) {
        fetchPicture(upperPart_, "Image_bg", pack->getImage1(), "recharge_bg_001");
        fetchPicture(upperPart_, "Image_icon", pack->getIcon(), "recharge_pic_000");
    } else {
        showPicture(upperPart_, "Image_bg", pack->getImage1());
        showPicture(upperPart_, "Image_icon", pack->getIcon());
    }
    engine::Widget* top = ui_get_child_widget(upperPart_, "Panel_top");
    closeButton_ = ui_get_child_widget(top, "Button_close");
    // Only the window has a close button. canBeClosed tests this visibility, so a row is not
    // closed by a tap there.
    if (closeButton_ != nullptr) closeButton_->setVisible(window);
    // A pack without a name key of its own shows the fallback title.
    if (downloads_ && !pack->getName().empty()) {
        LanguageDownloaderNode::setText(top, "Label_1", pack->getName(), recharge_shared::kDefaultName, false);
    } else if (downloads_) {
        game::ui::setText(top, "Label_1", recharge_shared::kDefaultName);
    } else {
        game::ui::setText(top, "Label_1", recharge_shared::titleKey(*pack));
    }
    recharge_shared::setNumber(numberLabel_, pack->getDiamond());
    if (engine::Widget* limit = ui_get_child_widget(upperPart_, "Panel_time")) {
        // Shown for limited packs only.
        limit->setVisible(pack->isLimited());
        game::ui::setRawText(limit, "Label_text", pack->getLimitedAvailableText());
    }
    engine::Widget* down = ui_get_child_widget(upperPart_, "Panel_down");
    const std::string bonus = toThousandSeparatorString(pack->getNumBonus());
    if (downloads_ && !pack->getDesBonus().empty()) {
        LanguageDownloaderNode::setText(down, "Label_text",
                                        LanguageDownloaderTextInfo(pack->getDesBonus(), pack->getDesBonus(), {bonus}), false);
    } else {
        // The generic line "202302" stands in when the pack's own key has no text, or when
        // downloads_ is on and the pack has no key.
        const std::string bonusKey = !downloads_ && hasText(pack->getDesBonus()) ? pack->getDesBonus() : "202302";
        game::ui::setText(down, "Label_text", bonusKey, {bonus});
    }
    // Writes the time at once instead of leaving it to the next tenth frame.
    updateTime();
}

void RechargeRichBagWidget::updateBottomWidget(bool window) {
    const std::shared_ptr<GiftBagData> pack = recharge_shared::pack(giftBagId_);
    if (pack == nullptr) return;
    if (lowerPart_ == nullptr) {
        addWidget(this, lowerPart_, kLowerLayout, engine::Vec2(0, 0));
        game::ui::setButtonText(lowerPart_, "Button_more", "B100219");
        game::ui::setText(lowerPart_, "Label_buy", "B100019");
        moreButton_ = ui_get_child_widget(lowerPart_, "Button_more");
        buyButton_ = ui_get_child_widget(lowerPart_, "Button_buy");
    }
    if (lowerPart_ == nullptr) return;
    if (downloads_) {
        fetchPicture(lowerPart_, "Image_bg", pack->getImage2(), "recharge_bg_002");
        fetchPicture(lowerPart_, "Image_icon1", pack->getIcon1(), "recharge_pic_000");
        fetchPicture(lowerPart_, "Image_icon2", pack->getIcon2(), "recharge_pic_000");
        if (!pack->getDescription().empty()) {
            LanguageDownloaderNode::setText(lowerPart_, "Label_top", pack->getDescription(), "D33000", true);
        } else {
            game::ui::setText(lowerPart_, "Label_top", "D33000");
        }
    } else {
        showPicture(lowerPart_, "Image_bg", pack->getImage2());
        showPicture(lowerPart_, "Image_icon1", pack->getIcon1());
        showPicture(lowerPart_, "Image_icon2", pack->getIcon2());
        game::ui::setText(lowerPart_, "Label_top", hasText(pack->getDescription()) ? pack->getDescription() : "D33000");
    }
    // Stays 0 for a row. For a window it is what the lower part gains by filling the screen: with
    // a visible height of 1136, an upper part of 500 and a lower layout of 400, the new height is
    // 636 and growth is 236.
    float growth = 0;
    if (window && upperPart_ != nullptr) {
        const engine::Size old = lowerPart_->getContentSize();
        const float height = engine::Director::getInstance().getVisibleSize().height - upperPart_->getContentSize().height;
        lowerPart_->setContentSize(engine::Size(old.width, height));
        growth = height - old.height;
        auto* panel = downloads_ ? nullptr : dynamic_cast<engine::Layout*>(ui_get_child_widget(lowerPart_, "Panel_000"));
        if (panel != nullptr) {
            panel->setContentSize(engine::Size(570, 270 + growth));
        }
    }
    // The window already shows the whole pack, so only the row offers more; the buy button stays
    // in both.
    if (moreButton_ != nullptr) moreButton_->setVisible(!window);
    // The list's size, place and scrolling are fixed by the first fill, so one widget should stay
    // either a row or a window.
    if (packItems_ == nullptr) {
        const float width = engine::Director::getInstance().getVisibleSize().width;
        // Without downloads_ a row gets 250 - 80 = 170 at y 190, and a window with growth 236 gets
        // 486 at y 120. With downloads_ the same window gets 168 + 236 = 404 at y 190.
        const float height = downloads_ ? 168 + growth : 250 + growth - (window ? 0 : 80);
        const float bottom = window && !downloads_ ? 120 : 190;
        // What stands above the list rises with the window's growth, so the list's lines never cover it.
        if (growth > 0) {
            // This is the list's top before the growth. In the example without downloads_ it is
            // 120 + 486 - 236 = 370, so children above y 370 rise by 236 and the lower ones stay.
            // The list is added after the loop and is not moved by it.
            const float top = bottom + height - growth;
            for (engine::Node* child : lowerPart_->getChildren()) {
                if (child->getPositionY() > top) child->setPositionY(child->getPositionY() + growth);
            }
        }
        packItems_ = RechargeBagItemsWidget::create(engine::Size(width, height));
        if (packItems_ != nullptr) {
            packItems_->setScrollEnabled(window);
            packItems_->setPosition(engine::Vec2(0, bottom));
            lowerPart_->addChild(packItems_);
        }
    }
    std::vector<RechargeBagItemsWidget::ItemInfo> contents = RechargeBagItemsWidget::getItemInfos(giftBagId_);
    // A row does not scroll, so it shows at most three contents; the window lists them all.
    if (!window && contents.size() > 3) contents.resize(3);
    if (packItems_ != nullptr) packItems_->updateBagItems(contents);
    game::ui::setRawText(lowerPart_, "Label_number", recharge_shared::localPrice(*pack));
}

void RechargeRichBagWidget::arrangeWidgets() {
    if (upperPart_ == nullptr || lowerPart_ == nullptr) return;
    lowerPart_->setPosition(engine::Vec2(0, 0));
    const float lowerHeight = lowerPart_->getContentSize().height;
    // The upper part stands on top of the lower one, and the widget is as high as both: 636 + 500
    // = 1136 in the example, the full visible height.
    upperPart_->setPosition(engine::Vec2(0, lowerHeight));
    const engine::Size top = upperPart_->getContentSize();
    setContentSize(engine::Size(top.width, top.height + lowerHeight));
}

void RechargeRichBagWidget::updateTime() {
    // Needed because update runs from init on, before the first fill.
    if (upperPart_ == nullptr) return;
    const std::shared_ptr<GiftBagData> pack = recharge_shared::pack(giftBagId_);
    if (pack == nullptr) return;
    game::ui::setRawText(ui_get_child_widget(upperPart_, "Panel_top"), "Label_2", recharge_shared::timeLeft(*pack));
}

bool RechargeRichBagWidget::canBeClosed(engine::Touch* touch) {
    return closeButton_ != nullptr && closeButton_->isVisible() && ui_is_clicked(closeButton_, touch);
}

bool RechargeRichBagWidget::onClick(engine::Touch* touch) {
    // Visibility is tested because the button is only hidden in the window, not removed.
    if (moreButton_ != nullptr && moreButton_->isVisible() && ui_button_is_clicked(moreButton_, touch)) {
        // Runs a copy, so the handler may replace onMoreClicked without destroying the callable in
        // use.
        auto more = onMoreClicked;
        more(itemInfo_);
        return true;
    }
    if (buyButton_ != nullptr && ui_button_is_clicked(buyButton_, touch)) {
        // A pack gone since the fill is not bought, but the tap is spent.
        if (recharge_shared::pack(giftBagId_) != nullptr) {
            auto buy = onBuyClicked;
            buy(giftBagId_);
        }
        return true;
    }
    return false;
}

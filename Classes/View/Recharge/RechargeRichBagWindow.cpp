/*
 * Hosts one rich pack card as the whole content of a popup window. init makes the card and routes
 * its buy callback to the window's own. Either fill method then has the shop sheet loaded, fills
 * the card for a held pack and gives the window the card's size. Taps and the pack id go straight
 * through to the card, and those calls give false or 0 when there is no card.
 */
#include "View/Recharge/RechargeRichBagWindow.h"

#include <new>

#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Recharge/RechargeRichBagWidget.h"
#include "View/Recharge/RechargeShared.h"
#include "base/RefCounted.h"

RechargeRichBagWindow* RechargeRichBagWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) RechargeRichBagWindow());
}

RechargeRichBagWindow::~RechargeRichBagWindow() {
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->pause();
}

bool RechargeRichBagWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    card_ = RechargeRichBagWidget::create();
    if (card_ == nullptr) return false;
    card_->useDownloads();
    // The card's own taps reach it through this window only.
    card_->onBuyClicked = [this](int giftBagId) {
        // A copy is called, so a callback that frees this window or replaces onBuyClicked does not
        // destroy the function while it runs.
        auto buy = onBuyClicked;
        buy(giftBagId);
    };
    addChild(card_);
    if (const auto& appsee = AppseeSDK::getInstance()) {
        appsee->startScreen("recharge");
        appsee->resume();
    }
    return true;
}

void RechargeRichBagWindow::updateBagWindowImmediately(int giftBagId) {
    if (card_ == nullptr || recharge_shared::pack(giftBagId) == nullptr) return;
    engine::Texture* texture = engine::TextureCache::getInstance().addImage(RechargeRichBagWidget::kSheetImage);
    // Without a texture no frames are added, yet the card is still filled and sized.
    if (texture != nullptr) {
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(RechargeRichBagWidget::kSheet, texture);
    }
    card_->fillWindow(giftBagId);
    fitCard();
}

void RechargeRichBagWindow::updateBagWindow(int giftBagId) {
    // The loader is kept once made, so a second call does nothing, even for another pack.
    if (card_ == nullptr || recharge_shared::pack(giftBagId) == nullptr || imageLoader_ != nullptr) return;
    imageLoader_ = std::make_shared<AsyncImageLoader>(RechargeRichBagWidget::kSheetImage, RechargeRichBagWidget::kSheet,
                                                      [this, giftBagId](engine::Texture*) {
                                                          card_->fillWindow(giftBagId);
                                                          fitCard();
                                                      });
}

void RechargeRichBagWindow::fitCard() {
    card_->setPosition(engine::Vec2(0, 0));
    // Read after the fill, because filling can change the card's size.
    setContentSize(card_->getContentSize());
}

int RechargeRichBagWindow::getGiftBagId() const { return card_ != nullptr ? card_->getGiftBagId() : 0; }

bool RechargeRichBagWindow::canBeClosed(engine::Touch* touch) { return card_ != nullptr && card_->canBeClosed(touch); }

bool RechargeRichBagWindow::onClick(engine::Touch* touch) { return card_ != nullptr && card_->onClick(touch); }

#pragma once
// The store products the host's payment service reported, so that the shop
// shows each pack's price as the store states it (localised, in the player's
// currency); until a product is reported its pack shows its dollar price.
// Each non-empty "payment_product_query" list replaces the products whole;
// an empty one keeps them. GL thread only.
//
// Use: PayController::getInstance()->getLocalPrice(pack->getProductId(), pack->getPrice())

#include <memory>
#include <string>
#include <unordered_map>

#include "base/RefCounted.h"
#include "core/Notice.h"

// One store product: its id, the store's display price and the currency.
struct PaymentProduct {
    std::string productId;
    std::string price;
    std::string currency;
};

class PayController : public engine::RefCounted {
public:
    static constexpr const char* kProductQuery = "payment_product_query";

    // Made once on first call (then init); null only when it could not be
    // allocated.
    static PayController* getInstance();

    ~PayController() override;
    PayController(const PayController&) = delete;
    PayController& operator=(const PayController&) = delete;

    // Observes "payment_product_query".
    bool init();
    // {"list": [{"id", "price", "currency"}, ...]}: the first element of an id
    // stays; elements that are no maps are skipped.
    void onProductQuery(const engine::Notice& object);
    // The store's price text of the product (exact id match), else "$" and
    // the short money text of the dollar price.
    std::string getLocalPrice(const std::string& productId, double dollars) const;

    std::shared_ptr<PaymentProduct> getProduct(const std::string& productId) const;

private:
    PayController();

    std::unordered_map<std::string, std::shared_ptr<PaymentProduct>> products_;
};

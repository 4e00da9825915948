/*
 * Turns the store's product report into a table keyed by product id and answers price questions
 * from it. The notification observer fills the table; getLocalPrice reads it through getProduct
 * and falls back to the dollar price on a miss. Nothing here requests a report, so prices follow
 * the last non-empty list that arrived.
 */
#include "Controller/PayController.h"

#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "core/ProcessInstance.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {
constexpr size_t kBuckets = 10;
}  // namespace

PayController* PayController::getInstance() {
    return engine::process_instance::once<PayController>([] { return new (std::nothrow) PayController(); });
}

PayController::PayController() : products_(kBuckets) {}

PayController::~PayController() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool PayController::init() {
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onProductQuery(object); }, kProductQuery);
    return true;
}

void PayController::onProductQuery(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto& payload = *object.map();
    static const engine::ValueVector kNone;
    const engine::ValueVector& list = try_get_value_vector(payload, "list", kNone);
    if (list.empty()) return;
    // Assigning a new table drops only the table's own references: a product already handed out by
    // getProduct stays valid, with its old price.
    products_ = decltype(products_)(kBuckets);
    for (const engine::Value& element : list) {
        if (element.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& row = element.asValueMap();
        auto product = std::make_shared<PaymentProduct>();
        product->productId = try_get_string_value(row, "id", "");
        product->price = try_get_string_value(row, "price", "");
        product->currency = try_get_string_value(row, "currency", "");
        // emplace does not overwrite: rows with id p1 priced 5 and then 7 leave 5 in the table.
        products_.emplace(product->productId, product);
    }
}

std::shared_ptr<PaymentProduct> PayController::getProduct(const std::string& productId) const {
    const auto found = products_.find(productId);
    return found != products_.end() ? found->second : nullptr;
}

std::string PayController::getLocalPrice(const std::string& productId, double dollars) const {
    // Presence decides, not the text: a known product's price is returned even when it is empty.
    if (const std::shared_ptr<PaymentProduct> product = getProduct(productId)) return product->price;
    return "$" + money_to_text(dollars);
}

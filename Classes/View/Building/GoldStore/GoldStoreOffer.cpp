/*
 * Holds the lookups and arithmetic that turn a deposit offer and the player's record into
 * displayed and sent figures. An offer's para1 and para2 are the ends of its amount range, and
 * amountAtPercent and percentOfAmount convert between that range and the slider. Neither lookup
 * creates anything: a missing config, index or user store gives null.
 */
#include "View/Building/GoldStore/GoldStoreOffer.h"

#include <cmath>
#include <vector>

#include "Config/Building/BuildingConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Data/GameUser.h"
#include "Data/User/GoldStoreDepositData.h"
#include "Data/User/UserDataManager.h"
#include "base/SaturatingMath.h"

namespace gold_store {

// The pointer leads into the config's own list and owns nothing; the shared_ptr here is released
// on return, so use it only while the config is held elsewhere.
const DepositConfig* offerOf(int configId, int offerIndex) {
    const std::shared_ptr<BuildingConfig> config = BuildingConfig::getBuildingConfig(configId);
    if (config == nullptr || offerIndex < 0) return nullptr;
    const std::vector<DepositConfig>& offers = config->getDepositConfigs();
    if (static_cast<std::size_t>(offerIndex) >= offers.size()) return nullptr;
    return &offers[static_cast<std::size_t>(offerIndex)];
}

std::shared_ptr<GoldStoreDepositData> deposit() {
    UserDataManager* users = UserDataManager::getInstance();
    return users != nullptr ? users->getDepositData() : nullptr;
}

int64_t serverNowSeconds() { return GameUser::correctedNowSeconds(); }

// With start 1000, end 5000 and now 2000 the result is 25. Equal times return early, as they would
// divide by zero.
double progressPercent(const GoldStoreDepositData& record) {
    const int64_t start = record.getStartTime();
    const int64_t end = record.getEndTime();
    if (end == start) return 0;
    return static_cast<double>(engine::saturatingSub(serverNowSeconds(), start)) * 100.0 /
           static_cast<double>(engine::saturatingSub(end, start));
}

std::string ratePercentText(double rate) {
    // Rounded to hundredths first: 0.07 × 100 is a hair above 7 in binary.
    return toThousandSeparatorString(std::round(rate * 10000) / 100);
}

// For a range of 1000 to 5000, 25 percent gives 1000 + 0.25 × 4000 = 2000.
int64_t amountAtPercent(const DepositConfig& offer, int percent) {
    return static_cast<int64_t>(std::floor(offer.para1 + percent * 0.01 * (offer.para2 - offer.para1)));
}

// Truncation makes the way back inexact: in a range of 1000 to 5000, 2030 gives 25, which
// amountAtPercent turns into 2000.
int percentOfAmount(const DepositConfig& offer, double amount) {
    const double span = offer.para2 - offer.para1;
    if (span <= 0) return 100;
    return static_cast<int>((amount - offer.para1) * 100 / span);
}

// With a range of 100 to 5000, "12,345" is read as 12345 and becomes 5000, while text without
// digits becomes 100.
int64_t typedAmount(const DepositConfig& offer, const std::string& text) {
    double value = 0;
    bool any = false;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        any = true;
        // Beyond the maximum the rest cannot matter.
        if (value <= offer.para2) value = value * 10 + (c - '0');
    }
    if (!any) value = 0;
    if (value < offer.para1) value = offer.para1;
    if (value > offer.para2) value = offer.para2;
    return static_cast<int64_t>(std::floor(value));
}

}  // namespace gold_store

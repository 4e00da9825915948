#pragma once
// What the gold store's two screens share: an offer looked up by its index,
// the server's now in seconds and the figures of a deposit.
// GL thread only.

#include <cstdint>
#include <memory>
#include <string>

struct DepositConfig;
class GoldStoreDepositData;

namespace gold_store {

inline constexpr int kNoState = -1;

// The offer at the index of the configuration's offers; null for a missing
// configuration or an index outside them.
const DepositConfig* offerOf(int configId, int offerIndex);
// The player's deposit record, null before the first answer.
std::shared_ptr<GoldStoreDepositData> deposit();
int64_t serverNowSeconds();
// Share of the deposit's time passed, 0 to 100; 0 when it has no length.
double progressPercent(const GoldStoreDepositData& record);
// The rate as a percent number text, at most two decimals.
std::string ratePercentText(double rate);
// The amount between the offer's ends at the slider's whole percent, floored;
// the minimum when both ends are equal.
int64_t amountAtPercent(const DepositConfig& offer, int percent);
// The slider's whole percent of an amount, truncated; 100 when both ends
// are equal, so that the amount shown and the amount sent agree.
int percentOfAmount(const DepositConfig& offer, double amount);
// A typed amount: its digits read as a number (separators and other signs
// dropped), clamped to the offer's range and floored.
int64_t typedAmount(const DepositConfig& offer, const std::string& text);

}  // namespace gold_store

/*
 * Keeps five rank flags for each alliance function, together with the lowest rank they allow. That
 * rank is worked out once, while fromValueMap reads the row, so getMinRank needs only a map lookup
 * and a field read. The flag setters do not touch it: after a later change of a flag it stays as
 * it was until fromValueMap runs again or setRankMin is called.
 */
#include "Config/Alliance/AllianceRankConfig.h"

#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"

namespace {
AllianceRankConfigMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const configs = new AllianceRankConfigMap();
    return *configs;
}
}  // namespace

int AllianceRankConfig::getId() const { return _id; }
void AllianceRankConfig::setId(int id) { _id = id; }
std::string AllianceRankConfig::getName() const { return _name; }
void AllianceRankConfig::setName(std::string name) { _name = std::move(name); }
int AllianceRankConfig::getRank1() const { return _rank1; }
void AllianceRankConfig::setRank1(int rank1) { _rank1 = rank1; }
int AllianceRankConfig::getRank2() const { return _rank2; }
void AllianceRankConfig::setRank2(int rank2) { _rank2 = rank2; }
int AllianceRankConfig::getRank3() const { return _rank3; }
void AllianceRankConfig::setRank3(int rank3) { _rank3 = rank3; }
int AllianceRankConfig::getRank4() const { return _rank4; }
void AllianceRankConfig::setRank4(int rank4) { _rank4 = rank4; }
int AllianceRankConfig::getRank5() const { return _rank5; }
void AllianceRankConfig::setRank5(int rank5) { _rank5 = rank5; }
int AllianceRankConfig::getRankMin() const { return _rankMin; }
void AllianceRankConfig::setRankMin(int rankMin) { _rankMin = rankMin; }

void AllianceRankConfig::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setName(try_get_string_value(row, "name", ""));
    setRank1(try_get_int_value(row, "rank1", 0));
    setRank2(try_get_int_value(row, "rank2", 0));
    setRank3(try_get_int_value(row, "rank3", 0));
    setRank4(try_get_int_value(row, "rank4", 0));
    setRank5(try_get_int_value(row, "rank5", 0));
    // The order matters: flags[0] belongs to rank 1, hence the index rank - 1 in the loop.
    const int flags[] = {getRank1(), getRank2(), getRank3(), getRank4(), getRank5()};
    // A row with no flag above 0 never reaches the setter in the loop and keeps this 0.
    setRankMin(0);
    for (int rank = 1; rank <= 5; ++rank) {
        // Flags 0, 0, 1, 0, 1 give 3, since the upward scan stops at the first hit. That rank 4 is
        // not flagged cannot be seen from the result.
        if (flags[rank - 1] > 0) {
            setRankMin(rank);
            break;
        }
    }
}

void AllianceRankConfig::loadAllianceRankConfig() { game::config::loadRecords<AllianceRankConfig>(table(), TABLE_NAME); }

const AllianceRankConfigMap& AllianceRankConfig::getAllianceRankConfigs() { return table(); }

std::shared_ptr<AllianceRankConfig> AllianceRankConfig::getAllianceRankConfig(int id) {
    return game::map::getOrDefault(table(), id, nullptr);
}

int AllianceRankConfig::getMinRank(int id) {
    const auto config = getAllianceRankConfig(id);
    // A record without a flag above 0 also gives 0; use getAllianceRankConfig to tell it from a
    // missing record.
    return config ? config->getRankMin() : 0;
}

void AllianceRankConfig::clearAllianceRankConfigs() { table().clear(); }

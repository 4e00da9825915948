#pragma once
// Stand-in for one alliance news entry as the server sends it: only the kind,
// the parameters and the kingdom title id that the news table reads.

#include <string>

#include "base/Value.h"

class AllianceNewsData {
public:
    AllianceNewsData() = default;

    // Reads "id", "news_id", "timestamp" and "params".
    void fromValueMap(const engine::ValueMap& entry);

    int getNewsId() const;
    // The list "local_params" inside "params"; empty when absent.
    engine::ValueVector getLocalParams() const;
    // The integer "kingdom_title_id" inside "params"; 0 when absent.
    int getKingdomTitleId() const;

private:
    std::string _id;
    int _newsId = 0;
    int64_t _timestamp = 0;
    engine::ValueMap _params;
};

#pragma once
// One entry of the alliance's news feed as the server sends it: its own id
// (the key of the alliance data's news map), the kind of news (an id of the
// alliance news table), when it happened (server clock, ms) and the
// parameters whose "local_params" fill the news text's placeholders and
// whose "kingdom_title_id" names the title of a kingdom-title news. Held by
// shared pointers; GL thread, no lock of its own.

#include <cstdint>

#include "base/Value.h"

class AllianceNewsData {
public:
    AllianceNewsData() = default;
    virtual ~AllianceNewsData() = default;

    virtual int32_t getId() const { return id_; }
    virtual void setId(int32_t id) { id_ = id; }
    virtual int32_t getNewsId() const { return newsId_; }
    virtual void setNewsId(int32_t newsId) { newsId_ = newsId; }
    virtual int64_t getTimestamp() const { return timestamp_; }
    virtual void setTimestamp(int64_t timestamp) { timestamp_ = timestamp; }
    virtual const engine::ValueMap& getParams() const { return params_; }
    virtual void setParams(const engine::ValueMap& params) { params_ = params; }
    // The ordered values of the text's placeholders.
    virtual const engine::ValueVector& getLocalParams() const { return localParams_; }
    virtual void setLocalParams(const engine::ValueVector& localParams) { localParams_ = localParams; }
    virtual int32_t getKingdomTitleId() const { return kingdomTitleId_; }
    virtual void setKingdomTitleId(int32_t kingdomTitleId) { kingdomTitleId_ = kingdomTitleId; }

    // Every field is set on every reading: "id", "news_id", "timestamp" and
    // "params" (a map, else empty); "local_params" (a list, else empty) and
    // "kingdom_title_id" are read inside the params only.
    void fromValueMap(const engine::ValueMap& entry);

private:
    int32_t id_ = 0;
    int32_t newsId_ = 0;
    int64_t timestamp_ = 0;
    engine::ValueMap params_;
    engine::ValueVector localParams_;
    int32_t kingdomTitleId_ = 0;
};

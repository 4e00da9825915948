#pragma once
// The watchtower's alarm list: the marches heading for the city, as pages of
// the server's "list", with the kind of alarm the answer carries.
// GL thread: answers fill it and screens read it; no lock of its own.

#include "Data/Alliance/PageScrollDataSource.h"
#include "Data/World/MarchQueue.h"
#include "base/Value.h"

class SentryAlarmPageData : public PageScrollData<MarchQueue> {
public:
    using MarchList = RecordList;

    static constexpr int kKeptPagesAround = paging::kKeptPagesAround;

    SentryAlarmPageData();
    ~SentryAlarmPageData() override;

    virtual int getType() const;
    virtual void setType(int type);

    // Reads "type", then the page as every paged list does.
    void fromValueMap(const engine::ValueMap& answer) override;
    engine::ValueMap toValueMap() const;

    // The marches of page 0.
    const MarchList& getMarchQueue() const;

private:
    int type_ = 0;
};

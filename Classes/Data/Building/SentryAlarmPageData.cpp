/*
 * Adds an alarm type to the paged march list of the base class, which does the reading and keeping
 * of pages.
 */
#include "Data/Building/SentryAlarmPageData.h"

#include "Constants/ValueMapUtils.h"

SentryAlarmPageData::SentryAlarmPageData() : PageScrollData<MarchQueue>("list") {}
SentryAlarmPageData::~SentryAlarmPageData() = default;

int SentryAlarmPageData::getType() const { return type_; }
void SentryAlarmPageData::setType(int type) { type_ = type; }

// An answer without "type" sets it back to 0.
void SentryAlarmPageData::fromValueMap(const engine::ValueMap& answer) {
    setType(try_get_int_value(answer, "type", 0));
    PageScrollData<MarchQueue>::fromValueMap(answer);
}

// Writes nothing out: the map is empty whatever the fields hold.
engine::ValueMap SentryAlarmPageData::toValueMap() const { return engine::ValueMap(); }

const SentryAlarmPageData::MarchList& SentryAlarmPageData::getMarchQueue() const { return getPage(0); }

/*
 * Reads the player's pending applications page by page and enters each one in the alliance store.
 * One map feeds both the application and the AllianceData it holds, and that alliance's id is what
 * registration and removal go by.
 */
#include "Data/Alliance/AllianceMyApplicationData.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"

AllianceMyApplicationData::AllianceMyApplicationData() : allianceData(std::make_shared<AllianceData>()) {}
AllianceMyApplicationData::~AllianceMyApplicationData() = default;

void AllianceMyApplicationData::fromValueMap(const engine::ValueMap& map) {
    setApplicantId(try_get_int_value(map, "applicant_id", 0));
    // The alliance's keys come beside the application's own.
    if (allianceData == nullptr) allianceData = std::make_shared<AllianceData>();
    // The held alliance is read in place, so whoever shares the pointer sees the new values.
    allianceData->fromValueMap(map);
}

int32_t AllianceMyApplicationData::getApplicantId() const { return applicantId_; }
void AllianceMyApplicationData::setApplicantId(int32_t applicantId) { applicantId_ = applicantId; }

AllianceMyApplicationPageData::AllianceMyApplicationPageData() : PageScrollData("list") {}
AllianceMyApplicationPageData::~AllianceMyApplicationPageData() = default;

void AllianceMyApplicationPageData::fromValueMap(const engine::ValueMap& answer) {
    // The base has to read the answer first, because the loop below walks the records held for the
    // current page.
    PageScrollData::fromValueMap(answer);
    AllianceDataManager* store = AllianceDataManager::getInstance();
    // Without a store the page stays read; only the registration is skipped.
    if (store == nullptr) return;
    // In page order: the store keeps the first application to an alliance.
    for (const std::shared_ptr<AllianceMyApplicationData>& application : getPage(getCurrentPage())) {
        store->addMyApplicant(application->allianceData->getId(), application->getApplicantId());
    }
}

engine::ValueMap AllianceMyApplicationPageData::toValueMap() const { return engine::ValueMap(); }

void AllianceMyApplicationPageData::removeAlliance(const std::string& allianceId) {
    // One call takes out one application at most, and the store's entry is not touched here.
    removeFirst([&allianceId](const AllianceMyApplicationData& application) {
        return application.allianceData->getId() == allianceId;
    });
}

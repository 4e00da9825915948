#include "View/NewAlliance/Summary/NewAllianceSummaryLayer.h"

#include "View/ScreenCreate.h"

NewAllianceSummaryLayer* NewAllianceSummaryLayer::create() {
    return screen_create::zeroFilled<NewAllianceSummaryLayer>(
        [](void* storage) { return new (storage) NewAllianceSummaryLayer(); });
}

bool NewAllianceSummaryLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceSummaryLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewAllianceSummaryLayer::updateSummary(std::string id) { allianceId = std::move(id); }

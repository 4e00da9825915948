#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"

#include "Constants/ui/widget_util.h"
#include "View/ScreenCreate.h"
#include "core/NotificationCenter.h"

NewAllianceMemberLayer* NewAllianceMemberLayer::create() {
    return screen_create::zeroFilled<NewAllianceMemberLayer>(
        [](void* storage) { return new (storage) NewAllianceMemberLayer(); });
}

NewAllianceMemberLayer::~NewAllianceMemberLayer() {
    if (!engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
}

bool NewAllianceMemberLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceMemberLayer::onClick(engine::Touch* /*touch*/) { return false; }

bool NewAllianceMemberLayer::isWindowShowing() { return TouchChainMiddleLayer::isWindowShowing(); }

void NewAllianceMemberLayer::update(float /*seconds*/) {}

void NewAllianceMemberLayer::open(NewAllianceMemberTableViewLayer::Mode mode, const std::string& /*id*/) {
    setUIMenu(NewAllianceMemberTableViewLayer::titleKey(mode));
}

void NewAllianceMemberLayer::updateMembers(const std::string& id) { open(NewAllianceMemberTableViewLayer::kMembers, id); }

void NewAllianceMemberLayer::updateReinforceMembers(const std::string& id) {
    open(NewAllianceMemberTableViewLayer::kReinforce, id);
}

void NewAllianceMemberLayer::updateResourceHelpMembers(const std::string& id) {
    open(NewAllianceMemberTableViewLayer::kResourceHelp, id);
}

const char* NewAllianceMemberTableViewLayer::titleKey(Mode mode) {
    switch (mode) {
        case kReinforce: return "135010";
        case kResourceHelp: return "135009";
        default: return "135012";
    }
}

const char* NewAllianceMemberTableViewLayer::actionTextKey(Mode mode) {
    switch (mode) {
        case kReinforce: return "135010";
        case kResourceHelp: return "B100224";
        default: return "B100192";
    }
}

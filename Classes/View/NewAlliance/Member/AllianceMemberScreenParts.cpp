/*
 * Small stateless helpers for the member screens. Records are looked up in the store at the time
 * of the call, so callers must be ready for null.
 */
#include "View/NewAlliance/Member/AllianceMemberScreenParts.h"

#include <algorithm>

#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "2d/ColorLayer.h"
#include "ui/Widget.h"
#include "View/ScreenParts.h"

namespace member_screen {

engine::ColorLayer* addDimLayer(engine::Node* parent, const engine::Size& size) {
    return screen_parts::addMask(parent, size, kDimZOrder);
}

std::shared_ptr<AllianceMember> memberOf(const std::string& allianceId, const std::string& memberId) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    return store != nullptr ? store->getMember(allianceId, memberId) : nullptr;
}

void writeMailTo(const std::string& memberId, const std::string& nickname) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The receiver is set before the screen is shown. Without a mail layer the screen is still
    // asked for, just with no recipient filled in.
    if (MailWriteLayer* mail = scene->getMailWriteLayer()) mail->setReceiveLordInfo({{memberId, nickname}});
    scene->showMailWriteLayer();
}

bool nicknameBefore(const std::string& a, const std::string& b, bool foldCase) {
    // Where char is signed, bytes above 127 would compare as negative and sort before ASCII, hence
    // the unsigned value.
    const auto byte = [foldCase](char c) {
        const auto value = static_cast<unsigned char>(c);
        return foldCase && value >= 'A' && value <= 'Z' ? static_cast<unsigned char>(value - 'A' + 'a') : value;
    };
    // A strict order, as std::sort needs: equal names give false both ways, and "Ann" comes before
    // "Anna".
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&byte](char x, char y) { return byte(x) < byte(y); });
}

}  // namespace member_screen

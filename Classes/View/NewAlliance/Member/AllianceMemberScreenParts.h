#pragma once
// What the member screens share: the full-screen background's layout and the
// dim layer they make at init, the member record a row's ids name, the compose
// screen opened for one member, and the nickname orders of their lists.
// GL thread only.

#include <memory>
#include <string>

namespace engine {
class ColorLayer;
class Node;
class Widget;
struct Size;
}  // namespace engine

class AllianceMember;
class MainScene;

namespace member_screen {

// Read by addScreenBackground over the whole screen.
inline constexpr const char* kBackgroundLayout = "new/general_4_1";
inline constexpr int kDimZOrder = 9998;

// A black layer at alpha 175 of the size, bottom left at the origin, hidden,
// at local z 9998; null when it cannot be made.
engine::ColorLayer* addDimLayer(engine::Node* parent, const engine::Size& size);
// The member of the alliance in the store; null when it has gone.
std::shared_ptr<AllianceMember> memberOf(const std::string& allianceId, const std::string& memberId);
// The compose-mail screen with that one recipient, shown; nothing without a main scene.
void writeMailTo(const std::string& memberId, const std::string& nickname);
// Nicknames compared byte by byte as unsigned values; with foldCase the
// ASCII letters count as lower case.
bool nicknameBefore(const std::string& a, const std::string& b, bool foldCase);

}  // namespace member_screen

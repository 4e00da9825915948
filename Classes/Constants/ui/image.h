#pragma once
// Images of widgets by base name (no extension). An image is a shipped sprite
// frame "<name>.png" of a loaded sheet, or the shipped enciphered file
// "image/<name>.epng"; one found as neither shows the default image of its
// name's prefix while the image is downloaded (ImageDownloaderNode).
//
// GL thread only; stateless but for the read-only default-image table.

#include <string>

namespace engine {
class Button;
class ImageView;
class Widget;
}  // namespace engine

namespace game {
namespace ui {

// The named image view or button shows the image; a missing one shows its
// default now and the download when it arrives. Nothing for a null root, an
// empty name, a child not found or of another kind.
void setImage(engine::Widget* root, const std::string& childName, const std::string& imageName);
// The view (or the button's normal, pressed and disabled looks) shows the
// shipped image: true when found. The widget is made visible either way; one
// not found keeps its picture.
bool doSetImage(engine::ImageView* view, const std::string& imageName);
bool doSetImage(engine::Button* button, const std::string& imageName);
// The image shown while the named one is downloaded: by the name's prefix
// ("icon_gem_12" gives "icon_gem_0000"; a name equal to a prefix does not
// match it), "icon_material_0000" for any other.
std::string getDefaultImage(const std::string& imageName);
// The named child shows the lord portrait, or the hero portrait, of the number.
void setPlayerHead(engine::Widget* root, const std::string& childName, int head);
void setHeroHead(engine::Widget* root, const std::string& childName, int head);
// The rank's privilege icon "icon_rank_<rank>".
void setAlliancePrivilegeImage(engine::Widget* root, const std::string& childName, int rank);

}  // namespace ui
}  // namespace game

// The same as game::ui::setImage.
void ui_set_image(engine::Widget* root, const std::string& childName, const std::string& imageName);
void ui_set_plist_image(engine::Widget* root, const std::string& childName, const std::string& imageName);

/*
 * Resolves a bare image name to a sprite frame or an enciphered file and puts it on a named image
 * view or button. The widget setters end in setImage, which tries doSetImage first and, when
 * nothing shipped is found, hands the root, the child name and a default image to the downloader.
 * The head and rank helpers merely build an image name for that path. The default-image table is
 * the state kept here, and it is built on first use.
 */
#include "Constants/ui/image.h"

#include <map>

#include "2d/SpriteFrameCache.h"
#include "Constants/ui/instanceof.h"
#include "Constants/ui/text.h"
#include "Data/Hero/General.h"
#include "Data/Lord/LordInfo.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace {

// Prefix -> default image, read in ascending order of the prefix.
const std::map<std::string, std::string>& defaultImages() {
    // No prefix here begins another, so at most one row can match a name. A shorter one such as
    // "icon_" would sort before "icon_gem_" and win over it, because the first match is taken.
    static const std::map<std::string, std::string> table = {
        {"events_", "events_solo_icon"},          {"icon_equipment_", "icon_equipment_0000"},
        {"icon_gem_", "icon_gem_0000"},           {"icon_gift_", "icon_gift_0000"},
        {"icon_item_", "icon_item_0000"},         {"icon_material_", "icon_material_0000"},
        {"icon_monster_", "icon_monster_0000"},   {"map_resource_", "map_resource_0000"},
        {"vip_rank_", "vip_rank_0000"},
    };
    return table;
}

constexpr const char* kFallbackDefault = "icon_material_0000";

// Where a shipped image is: a frame name, a file name, or neither.
struct Shipped {
    // The name carries its folder and extension, ready for the texture loaders. It and the type
    // mean something only when found is true.
    std::string name;
    engine::TextureResType type = engine::TextureResType::Local;
    bool found = false;
};

// A sheet frame wins over a file. For "icon_gem_12" the frame "icon_gem_12.png" is looked up
// first, then the file "image/icon_gem_12.epng". The type must go with the name, since it tells
// the loader which of the two it is given.
Shipped findShipped(const std::string& imageName) {
    Shipped shipped;
    const std::string frame = imageName + ".png";
    if (engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr) {
        shipped = {frame, engine::TextureResType::Plist, true};
        return shipped;
    }
    const std::string file = "image/" + imageName + ".epng";
    if (ThreadSafeFileUtils::getInstance()->isFileExist(file)) shipped = {file, engine::TextureResType::Local, true};
    return shipped;
}

}  // namespace

namespace game {
namespace ui {

void setImage(engine::Widget* root, const std::string& childName, const std::string& imageName) {
    if (root == nullptr || childName.empty() || imageName.empty()) return;
    engine::Widget* child = getWidget(root, childName);
    // A null child fails both casts, so a missing child ends here without a download.
    if (auto* view = objectof<engine::ImageView>(child)) {
        if (!doSetImage(view, imageName)) {
            ImageDownloaderNode::downloadImage(root, childName, imageName, getDefaultImage(imageName));
        }
    } else if (auto* button = objectof<engine::Button>(child)) {
        if (!doSetImage(button, imageName)) {
            ImageDownloaderNode::downloadImage(root, childName, imageName, getDefaultImage(imageName));
        }
    }
}

void setPlayerHead(engine::Widget* root, const std::string& childName, int head) {
    setImage(root, childName, LordInfo::getLordIcon(head));
}

void setHeroHead(engine::Widget* root, const std::string& childName, int head) {
    setImage(root, childName, General::getGeneralIcon(head));
}

bool doSetImage(engine::ImageView* view, const std::string& imageName) {
    if (view == nullptr) return false;
    // Shown before the lookup, so that a hidden view also becomes visible when the caller goes on
    // to download its image.
    view->setVisible(true);
    const Shipped shipped = findShipped(imageName);
    if (!shipped.found) return false;
    view->loadTexture(shipped.name, shipped.type);
    return true;
}

bool doSetImage(engine::Button* button, const std::string& imageName) {
    if (button == nullptr) return false;
    button->setVisible(true);
    const Shipped shipped = findShipped(imageName);
    if (!shipped.found) return false;
    // One picture serves the normal, pressed and disabled looks, so the button does not change its
    // picture when touched.
    button->loadTextures(shipped.name, shipped.name, shipped.name, shipped.type);
    return true;
}

std::string getDefaultImage(const std::string& imageName) {
    for (const auto& row : defaultImages()) {
        // The match is anchored at the start and needs at least one character after the prefix:
        // "icon_item_5" gives "icon_item_0000", while "my_icon_item_5" gets the fallback.
        if (imageName.size() > row.first.size() && imageName.compare(0, row.first.size(), row.first) == 0) {
            return row.second;
        }
    }
    return kFallbackDefault;
}

void setAlliancePrivilegeImage(engine::Widget* root, const std::string& childName, int rank) {
    // No row of the default table covers "icon_rank_", so a rank icon that is not shipped shows
    // the general fallback while it downloads.
    setImage(root, childName, "icon_rank_" + std::to_string(rank));
}

}  // namespace ui
}  // namespace game

void ui_set_image(engine::Widget* root, const std::string& childName, const std::string& imageName) {
    game::ui::setImage(root, childName, imageName);
}

void ui_set_plist_image(engine::Widget* root, const std::string& childName, const std::string& imageName) {
    game::ui::setImage(root, childName, imageName);
}

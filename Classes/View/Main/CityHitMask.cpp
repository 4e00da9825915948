/*
 * Tells whether a tap falls on a drawn pixel of a node's picture. isClicked rejects by the node's
 * box first, so a tap beside it costs no decoding, then turns the point into a column and row and
 * looks them up in the file's mask. That mask comes from the map shared by all taps, or is built
 * from the image on a miss.
 */
#include "View/Main/CityHitMask.h"

#include "2d/Image.h"
#include "2d/Node.h"
#include "Constants/ui/ui.h"
#include "core/ProcessInstance.h"
#include "core/Touch.h"

bool CityHitMask::Mask::at(int column, int row) const {
    // The upper bounds matter: the box test in isClicked lets the far edges through, so on a 100
    // pixel wide picture a point at x 100 gives column 100 and is refused here.
    if (column < 0 || row < 0 || column >= width || row >= height) return false;
    return opaque[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
}

CityHitMask& CityHitMask::getInstance() {
    return *engine::process_instance::once<CityHitMask>([] { return new CityHitMask(); }, &CityHitMask::clear);
}

CityHitMask::CityHitMask() = default;

void CityHitMask::clear() {
    masks_.clear();
}

std::shared_ptr<const CityHitMask::Mask> CityHitMask::mask(const std::string& imageFile) {
    const auto found = masks_.find(imageFile);
    if (found != masks_.end()) return found->second;
    auto made = std::make_shared<Mask>();
    engine::Image* image = new engine::Image();
    if (image->initWithImageFile(imageFile) && !image->isEmpty()) {
        made->width = image->getWidth();
        made->height = image->getHeight();
        made->opaque.resize(static_cast<std::size_t>(made->width) * static_cast<std::size_t>(made->height));
        for (int row = 0; row < made->height; ++row) {
            for (int column = 0; column < made->width; ++column) {
                made->opaque[static_cast<std::size_t>(row) * static_cast<std::size_t>(made->width) +
                             static_cast<std::size_t>(column)] = image->getAlphaAt(column, row) != 0;
            }
        }
    }
    image->release();
    // A file that could not be read is tried again at the next tap: it may
    // come with a later download.
    if (made->width == 0) return made;
    masks_.emplace(imageFile, made);
    return made;
}

bool CityHitMask::isClicked(engine::Node* node, const std::string& imageFile, engine::Touch* touch) {
    if (node == nullptr || touch == nullptr || !node->isVisible()) return false;
    engine::Vec2 p = node->convertTouchToNodeSpaceAR(touch);
    const engine::Rect box = ui_get_rect(node);
    if (p.x < box.origin.x || p.x > box.origin.x + box.size.width || p.y < box.origin.y ||
        p.y > box.origin.y + box.size.height) {
        return false;
    }
    // Anchor-relative to picture coordinates (x right, y up from the bottom).
    const engine::Vec2& anchor = node->getAnchorPoint();
    const engine::Size& size = node->getContentSize();
    p.x += size.width * anchor.x;
    p.y += size.height * anchor.y;
    const std::shared_ptr<const Mask> found = mask(imageFile);
    // Negative values go before the casts, which cut towards zero and would turn -0.5 into column
    // 0.
    if (found->width == 0 || p.x < 0 || p.y < 0) return false;
    const int column = static_cast<int>(p.x);
    // Rows are stored top first while y grows upwards: at height 50, y 0.5 reads row 49.
    const int row = found->height - 1 - static_cast<int>(p.y);
    return found->at(column, row);
}

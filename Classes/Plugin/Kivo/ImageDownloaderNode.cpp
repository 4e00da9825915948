/*
 * Fills image views, buttons and sprites with downloaded pictures, using the node itself as the
 * record of one wait. The static entry points use a file that is already there; otherwise they
 * show the placeholder, attach a node and start the download. From then on two paths lead to
 * complete(): the arrival notice, sent round once more through the task queue, and a timer that
 * looks at the download task. Both depend on fileName_, which is set when the wait starts and
 * compared with the id in each notice. Whichever path comes first detaches the node, and the later
 * one finds no parent and does nothing.
 */
#include "Plugin/Kivo/ImageDownloaderNode.h"

#include "base/RefCounted.h"

#include <new>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "Constants/DownloadConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/instanceof.h"
#include "Constants/ui/text.h"
#include "Controller/DownloadController.h"
#include "Controller/DownloadTask.h"
#include "Controller/ImageDownloadController.h"
#include "Plugin/KivoTaskController.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "Plugin/ZUBFileUtil.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace {

// The name under which the timer is scheduled; leave() must pass the same one to stop it.
constexpr const char* kWatchKey = "ImageDownloaderNode::watch";

void replaceNode(engine::Node* parent, ImageDownloaderNode* node) {
    // A parent without a download under way has no node to replace.
    if (engine::Node* old = parent->getChildByTag(ImageDownloaderNode::kTag)) parent->removeChild(old, true);
    parent->addChild(node);
}

// The node already waiting under the parent for this image, if any: a row
// refilled with the same picture keeps its wait instead of starting another.
bool isWaitingFor(engine::Node* parent, const std::string& imageName) {
    // The cast guards against a node of another class that carries the same tag, and it turns a
    // missing child into null.
    auto* node = dynamic_cast<ImageDownloaderNode*>(parent->getChildByTag(ImageDownloaderNode::kTag));
    return node != nullptr && node->getImageName() == imageName;
}

}  // namespace

void ImageDownloaderNode::downloadImage(engine::Widget* root, const std::string& childName,
                                        const std::string& imageName, const std::string& placeholderName) {
    if (root == nullptr || childName.empty() || imageName.empty()) return;
    engine::Widget* child = game::ui::getWidget(root, childName);
    if (child == nullptr) return;
    if (ImageDownloadController::isImageDownloaded(imageName)) {
        // An image view goes through the controller's own setter; other kinds go through
        // doSetImage, which picks the loader by class and ignores a class it doesn't know.
        if (auto* view = objectof<engine::ImageView>(child)) {
            ImageDownloadController::setImage(view, imageName);
        } else {
            doSetImage(child, ImageDownloadController::getImageFileName(imageName));
        }
        return;
    }
    if (!placeholderName.empty()) {
        if (auto* view = objectof<engine::ImageView>(child)) {
            game::ui::doSetImage(view, placeholderName);
        } else if (auto* button = objectof<engine::Button>(child)) {
            game::ui::doSetImage(button, placeholderName);
        }
    }
    // Checked after the placeholder is set, so a refilled row shows its placeholder again even
    // when the earlier wait goes on.
    if (isWaitingFor(child, imageName)) return;
    ImageDownloaderNode* node = create();
    if (node == nullptr) return;
    // Attached before the download starts: complete() and watch() both give up on a node without a
    // parent.
    replaceNode(child, node);
    node->startMissingDownload(imageName);
}

void ImageDownloaderNode::downloadImage(engine::Sprite* sprite, const std::string& imageName,
                                        const std::string& placeholderName) {
    if (sprite == nullptr || imageName.empty() || placeholderName.empty()) return;
    // Shipped art wins over a downloaded file of the same name. For "hero" the order is the frame
    // "hero.png", the file "image/hero.epng", then the downloaded "image/hero.png", and last the
    // placeholder.
    if (doSetImage(sprite, imageName)) return;
    if (ImageDownloadController::isImageDownloaded(imageName)) {
        doSetDownloadImage(sprite, imageName);
        return;
    }
    // The placeholder is looked up among the shipped frames and files only, so the name of a
    // downloaded picture finds nothing here.
    doSetImage(sprite, placeholderName);
    if (isWaitingFor(sprite, imageName)) return;
    ImageDownloaderNode* node = create();
    if (node == nullptr) return;
    replaceNode(sprite, node);
    node->startMissingDownload(imageName);
}

void ImageDownloaderNode::setImage(engine::Widget* root, const std::string& childName, const std::string& imageName,
                                   const std::string&, bool) {
    game::ui::setImage(root, childName, imageName);
}

bool ImageDownloaderNode::doSetImage(engine::Sprite* sprite, const std::string& imageName) {
    if (sprite == nullptr) return false;
    // Done before the lookup, so the sprite becomes visible even when the result is false.
    sprite->setVisible(true);
    const std::string frame = imageName + ".png";
    if (engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) != nullptr) {
        sprite->setSpriteFrame(frame);
        return true;
    }
    const std::string file = "image/" + imageName + ".epng";
    if (ThreadSafeFileUtils::getInstance()->isFileExist(file)) return sprite->setTexture(file);
    return false;
}

bool ImageDownloaderNode::doSetDownloadImage(engine::Sprite* sprite, const std::string& imageName) {
    if (sprite == nullptr) return false;
    // The controller gives a relative name; the texture is loaded by the full path, and an empty
    // path counts as not found.
    const std::string path = ZUBFileUtil::fullPathForFilename(ImageDownloadController::getImageFileName(imageName));
    if (path.empty() || !ThreadSafeFileUtils::getInstance()->isFileExist(path)) return false;
    return sprite->setTexture(path);
}

// Called with a parent typed as Node, this overload is chosen even when the object is a sprite, so
// the kind has to be found at run time by the tests below.
void ImageDownloaderNode::doSetImage(engine::Node* node, const std::string& fileName) {
    if (node == nullptr || fileName.empty()) return;
    node->setVisible(true);
    const std::string path = ZUBFileUtil::fullPathForFilename(fileName);
    if (path.empty() || !ThreadSafeFileUtils::getInstance()->isFileExist(path)) return;
    if (auto* view = objectof<engine::ImageView>(node)) {
        view->loadTexture(path, engine::TextureResType::Local);
    } else if (auto* button = objectof<engine::Button>(node)) {
        button->loadTextureNormal(path, engine::TextureResType::Local);
    } else if (auto* sprite = objectof<engine::Sprite>(node)) {
        sprite->setTexture(path);
    }
}

ImageDownloaderNode* ImageDownloaderNode::create() { return engine::initAutoreleased(new (std::nothrow) ImageDownloaderNode()); }

// Both observers capture the bare this pointer, which is valid only because the destructor removes
// them. The tag is set here so that replaceNode and isWaitingFor can find the node once it is
// attached.
bool ImageDownloaderNode::init() {
    if (!Node::init()) return false;
    setTag(kTag);
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onImageDownloaded(object); }, kDownloadedEvent);
    center.addObserver(
        this, [this](const engine::Notice& object) { onImageTaskUpdated(object); }, kTaskUpdatedEvent);
    return true;
}

ImageDownloaderNode::~ImageDownloaderNode() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.removeObserver(this, kDownloadedEvent);
    center.removeObserver(this, kTaskUpdatedEvent);
}

void ImageDownloaderNode::startDownload(const std::string& imageName) {
    if (imageName.empty()) return;
    waitFor(imageName, ImageDownloadController::downloadImage(imageName, kDownloadedEvent));
}

// Differs from startDownload in asking DownloadController directly, which is why the target
// directory is created here first.
void ImageDownloaderNode::startMissingDownload(const std::string& imageName) {
    if (imageName.empty()) return;
    // The caller has just found the file missing: no second look before asking.
    ZUBFileUtil::createDirectory(DOWNLOAD_IMAGE_DIRECTORY);
    waitFor(imageName, DownloadController::getInstance()->downloadFile(
                           ImageDownloadController::getImageFileName(imageName), kDownloadedEvent));
}

// Sets both names before the timer starts, since watch() returns at once while fileName_ is empty.
// With no task, the first tick after kWatchInterval finds nothing running and decides by the file
// alone.
void ImageDownloaderNode::waitFor(const std::string& imageName, const std::shared_ptr<DownloadTask>& task) {
    imageName_ = imageName;
    // Without a task the file is already there (or its name was refused); the
    // watch then fills the parent or leaves it.
    fileName_ = task ? task->getFileName() : ImageDownloadController::getImageFileName(imageName);
    schedule([this](float) { watch(); }, kWatchInterval, kWatchKey);
}

// Sends the second notice directly, with the same id key that isMine reads. It leaves imageName_
// alone and starts no timer, so a fresh node used this way is not recognised by isWaitingFor.
void ImageDownloaderNode::startTask(const std::string& imageName) {
    if (imageName.empty()) return;
    fileName_ = ImageDownloadController::getImageFileName(imageName);
    engine::ValueMap values;
    values[DOWNLOAD_KEY_ID] = engine::Value(fileName_);
    if (KivoTaskController* tasks = KivoTaskController::getInstance()) tasks->addTask(kTaskUpdatedEvent, values);
}

// Notices are broadcast to every waiting node, so each must pick out its own. A node waiting for
// "image/a.png" ignores the id "image/b.png". Because fileName_ is known to be non-empty here, the
// "" default can never match.
bool ImageDownloaderNode::isMine(const engine::Notice& object) const {
    if (object.map() == nullptr || fileName_.empty()) return false;
    const auto& values = *object.map();
    if (values.find(DOWNLOAD_KEY_ID) == values.end()) return false;
    return try_get_string_value(values, DOWNLOAD_KEY_ID, "") == fileName_;
}

void ImageDownloaderNode::onImageDownloaded(const engine::Notice& object) {
    if (!isMine(object)) return;
    if (KivoTaskController* tasks = KivoTaskController::getInstance()) {
        // The map is passed on unchanged, so the second notice carries the id that isMine checks
        // again in onImageTaskUpdated.
        tasks->addTask(kTaskUpdatedEvent, *object.map());
    }
}

void ImageDownloaderNode::onImageTaskUpdated(const engine::Notice& object) {
    if (isMine(object)) complete();
}

// The parent is filled first, because leave() cuts the link to it. A null parent means the node
// has already left, which makes a second call harmless.
void ImageDownloaderNode::complete() {
    engine::Node* parent = getParent();
    if (parent == nullptr) return;
    doSetImage(parent, fileName_);
    leave();
}

// Removal drops the parent's reference, which may be the last one, while a timer or notice
// callback of this node is still running. The extra retain keeps the object alive past the
// removal, and autorelease gives that reference back later.
void ImageDownloaderNode::leave() {
    unschedule(kWatchKey);
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

// The task is asked about before the file, so a file is not judged while its download is still
// running. Completing from here also covers a wait that began without a task and will therefore
// get no notice.
void ImageDownloaderNode::watch() {
    if (fileName_.empty() || getParent() == nullptr) return;
    if (DownloadController::getInstance()->getTask(fileName_)) return;  // still running
    if (ZUBFileUtil::isFileExist(fileName_)) {
        complete();
    } else {
        leave();  // failed or stalled for good: the placeholder stays
    }
}

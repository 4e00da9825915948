/*
 * Sets texts that depend on a downloadable language pack, with a fallback while the pack is
 * missing. Each static entry point first asks whether the key is present; if not, it attaches a
 * node, which stores what to do later and requests the pack. The stored fields choose the action
 * on arrival: an event name is tested first, then a plain key, then a format. A timer runs beside
 * the notice, but only to remove the node after a failed download, never to set the text.
 */
#include "Plugin/Kivo/LanguageDownloaderNode.h"

#include "base/RefCounted.h"

#include <new>

#include "Constants/ui/instanceof.h"
#include "Constants/ui/text.h"
#include "Controller/DownloadController.h"
#include "Controller/LanguageDownloadController.h"
#include "Plugin/ZUBFileUtil.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kWatchKey = "LanguageDownloaderNode::watch";

bool present(const std::string& key) {
    return LanguageDownloadController::isLanguageDownloaded(LanguageDownloaderNode::kPackName, key);
}

// The old node is removed before the new one is added, so the tag stays unique under the parent.
// The multi-line flag is set here, before the caller starts the download, because the arrival
// handler reads it.
LanguageDownloaderNode* attachNode(engine::Node* parent, bool multiLine) {
    parent->removeChildByTag(LanguageDownloaderNode::kTag, true);
    LanguageDownloaderNode* node = LanguageDownloaderNode::create();
    if (node == nullptr) return nullptr;
    parent->addChild(node);
    node->enableMultiLine(multiLine);
    return node;
}

}  // namespace

void LanguageDownloaderNode::setText(engine::Widget* root, const std::string& childName, const std::string& key,
                                     const std::string& fallbackKey, bool multiLine) {
    if (root == nullptr || childName.empty() || key.empty()) return;
    if (present(key)) {
        game::ui::setText(root, childName, key);
        return;
    }
    game::ui::setText(root, childName, fallbackKey.empty() ? key : fallbackKey);
    // The node hangs under the root and not under the text itself; childName is stored so that the
    // text can be found again on arrival.
    if (LanguageDownloaderNode* node = attachNode(root, multiLine)) node->startDownload(childName, key);
}

void LanguageDownloaderNode::setText(engine::Widget* root, const std::string& childName,
                                     const LanguageDownloaderTextInfo& info, bool multiLine) {
    if (root == nullptr || childName.empty() || info.formatKey.empty() || info.packKey.empty() || info.args.empty()) {
        return;
    }
    if (present(info.packKey)) {
        doSetText(root, childName, info, multiLine);
        return;
    }
    if (multiLine) {
        // The pack key goes in as a key to look up, while doSetText passes finished text; the last
        // argument differs between the two calls for that reason.
        game::ui::setMultiLineText(root, childName, info.packKey, false, false);
    } else {
        game::ui::setText(root, childName, info.packKey);
    }
    if (LanguageDownloaderNode* node = attachNode(root, multiLine)) node->startDownload(childName, info);
}

void LanguageDownloaderNode::doSetText(engine::Widget* root, const std::string& childName,
                                       const LanguageDownloaderTextInfo& info, bool multiLine) {
    // Works on a copy, as info is const and may be the node's own stored one. With pack key "p1"
    // and arguments {"p1", "7"}, the first becomes the text of "p1" and "7" stays as it is.
    std::vector<std::string> args = info.args;
    for (std::string& arg : args) {
        if (arg == info.packKey) arg = game::ui::getText(arg);
    }
    const std::string text = game::ui::getText(info.formatKey, args);
    // The filled text is shown as it is: its arguments may be a player's own.
    if (multiLine) {
        game::ui::setMultiLineText(root, childName, text, false, true);
    } else {
        game::ui::setRawText(root, childName, text);
    }
}

// Returns without posting when the key is already present, so a caller has to handle that case
// itself. The multi-line flag plays no part in this kind of wait.
void LanguageDownloaderNode::addEvent(engine::Node* node, const std::string& packKey, const std::string& eventName) {
    if (node == nullptr || packKey.empty() || eventName.empty() || present(packKey)) return;
    if (LanguageDownloaderNode* waiting = attachNode(node, false)) waiting->startDownload(eventName);
}

LanguageDownloaderNode* LanguageDownloaderNode::create() { return engine::initAutoreleased(new (std::nothrow) LanguageDownloaderNode()); }

bool LanguageDownloaderNode::init() {
    if (!Node::init()) return false;
    setTag(kTag);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onLanguageDownloaded(object); }, kDownloadedEvent);
    return true;
}

// The observer captured the bare this pointer, so it must be gone before the object is.
LanguageDownloaderNode::~LanguageDownloaderNode() {
    engine::NotificationCenter::getInstance().removeObserver(this, kDownloadedEvent);
}

void LanguageDownloaderNode::startDownload(const std::string& childName, const std::string& key) {
    childName_ = childName;
    textKey_ = key;
    download();
}

void LanguageDownloaderNode::startDownload(const std::string& childName, const LanguageDownloaderTextInfo& info) {
    childName_ = childName;
    info_ = info;
    // The arrival handler tests textKey_ before the format, so a key left from an earlier start
    // would hide info_.
    textKey_.clear();
    download();
}

void LanguageDownloaderNode::startDownload(const std::string& eventName) {
    eventName_ = eventName;
    download();
}

// The returned task is not kept: watch() asks for it by fileName_, which is therefore set first.
// If no task runs, the first tick decides by whether the file exists.
void LanguageDownloaderNode::download() {
    fileName_ = LanguageDownloadController::getLanguageFileName(kPackName);
    DownloadController::getInstance()->downloadFile(fileName_, kDownloadedEvent);
    schedule([this](float) { watch(); }, kWatchInterval, kWatchKey);
}

// The notice is not examined, since every node of this class waits for the same pack.
void LanguageDownloaderNode::onLanguageDownloaded(const engine::Notice&) {
    if (!eventName_.empty()) {
        // The node leaves before the event is posted, so observers find the parent already free of
        // it and may attach a new wait there. The name is copied out so that posting does not
        // depend on the node's fields.
        const std::string eventName = eventName_;
        leave();
        engine::NotificationCenter::getInstance().postNotification(eventName);
        return;
    }
    auto* parent = objectof<engine::Widget>(getParent());
    if (parent == nullptr) return;
    if (!textKey_.empty()) {
        if (multiLine_) {
            game::ui::setMultiLineText(parent, childName_, textKey_, false, false);
        } else {
            game::ui::setText(parent, childName_, textKey_);
        }
        leave();
    } else if (!info_.formatKey.empty()) {
        doSetText(parent, childName_, info_, multiLine_);
        leave();
    }
}

// May run inside this node's own timer or notice callback. The retain outlives the parent's
// reference, and autorelease balances it once the callback is over.
void LanguageDownloaderNode::leave() {
    unschedule(kWatchKey);
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

void LanguageDownloaderNode::watch() {
    if (getParent() == nullptr) return;
    // Unlike a picture, the pack is of no use until it is loaded, so a file that exists does not
    // complete the wait here; the node stays until the notice comes.
    if (DownloadController::getInstance()->getTask(fileName_)) return;  // still running
    // The task ended: an arrival's notification is on its way; anything else failed.
    if (!ZUBFileUtil::isFileExist(fileName_)) leave();
}

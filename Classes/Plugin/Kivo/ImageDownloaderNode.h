#pragma once
// Shows a downloaded image in a widget or sprite once it has arrived. The
// screen shows a placeholder; an invisible ImageDownloaderNode hangs under
// the image view, button or sprite, starts the download of
// "image/<name>.png" into the writable directory, and when the file is there
// puts it into its parent and leaves it. A parent holds at most one such node
// (tag kTag): a new request replaces the waiting one, and a request for the
// image already waited for keeps it.
//
// The file's arrival ("ui_image_downloaded" with {"id": file}) is passed on
// through the GL-thread task queue ("ui_image_task_updated"), so that many
// arrivals fill their widgets over several ticks. A download that fails or
// stalls posts nothing: the node watches its task and, once the task has
// ended without the file, leaves the parent with the placeholder shown.
// Destroyed with its parent, the node stops observing and watching, so no
// late answer reaches it.
//
// GL thread only. Owned by its parent in the scene graph.

#include <memory>
#include <string>

#include "2d/Node.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine
class DownloadTask;

class ImageDownloaderNode : public engine::Node {
public:
    static constexpr int kTag = 56067157;
    static constexpr const char* kDownloadedEvent = "ui_image_downloaded";
    static constexpr const char* kTaskUpdatedEvent = "ui_image_task_updated";
    // Seconds between looks at the download task.
    static constexpr float kWatchInterval = 0.5f;

    // The named image view or button of the root shows the image: the
    // downloaded file when it is there, else the placeholder (when given) now
    // and the file when it arrives. Nothing for a null root, an empty name or
    // a child not found.
    static void downloadImage(engine::Widget* root, const std::string& childName, const std::string& imageName,
                              const std::string& placeholderName);
    // The same for a sprite, which first tries the shipped image. Nothing at
    // all when either name is empty.
    static void downloadImage(engine::Sprite* sprite, const std::string& imageName,
                              const std::string& placeholderName);
    // game::ui::setImage of root, child and image; the rest is not used.
    static void setImage(engine::Widget* root, const std::string& childName, const std::string& imageName,
                         const std::string& placeholderName, bool flag);
    // The shipped frame "<name>.png" or file "image/<name>.epng" on the sprite
    // (made visible): true when found.
    static bool doSetImage(engine::Sprite* sprite, const std::string& imageName);
    // The downloaded "image/<name>.png" as the sprite's texture: true when there.
    static bool doSetDownloadImage(engine::Sprite* sprite, const std::string& imageName);
    // The downloaded file (relative to the writable directory) into an image
    // view, a button's normal look or a sprite; the node is made visible; a
    // missing file or another kind changes nothing else.
    static void doSetImage(engine::Node* node, const std::string& fileName);

    static ImageDownloaderNode* create();
    bool init() override;
    ~ImageDownloaderNode() override;

    // Asks for the image's download and waits for its file.
    void startDownload(const std::string& imageName);
    // The same for an image just found not downloaded.
    void startMissingDownload(const std::string& imageName);
    // Waits for the image's file without a download: the fill is queued at once.
    void startTask(const std::string& imageName);

    void onImageDownloaded(const engine::Notice& object);
    void onImageTaskUpdated(const engine::Notice& object);

    // The file waited for; empty before a start.
    const std::string& getFileName() const { return fileName_; }
    // The image whose download startDownload asked for; empty otherwise.
    const std::string& getImageName() const { return imageName_; }

private:
    ImageDownloaderNode() = default;
    // Whether the notification's {"id"} names the file waited for.
    bool isMine(const engine::Notice& object) const;
    // Fills the parent and leaves it.
    void complete();
    // Leaves the parent (held until the frame ends, as a callback may be running).
    void leave();
    void watch();
    void waitFor(const std::string& imageName, const std::shared_ptr<DownloadTask>& task);

    std::string fileName_;
    std::string imageName_;
};

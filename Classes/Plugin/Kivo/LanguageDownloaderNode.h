#pragma once
// Shows a language text of the downloadable pack "pack" once the pack is
// there. A text present in the language tables is set at once; otherwise the
// screen shows a fallback, an invisible LanguageDownloaderNode hangs under the
// root widget, downloads the pack and, when "ui_language_downloaded" is
// posted (the pack is then loaded), sets the real text or posts the caller's
// event and leaves. A root holds at most one such node (tag kTag): a second
// waiting text replaces the first, which keeps its fallback.
//
// A download that fails or stalls posts nothing: the node watches the pack's
// task and, once it has ended without the file, leaves with the fallback
// shown (and posts no event). Destroyed with its parent, the node stops
// observing and watching.
//
// Texts built from a format fill placeholder i ("{i}") with argument i, the
// pack key's text for an argument equal to the pack key; the result is shown
// as it is, never looked up again.
//
// GL thread only. Owned by its parent in the scene graph.

#include <string>
#include <vector>

#include "2d/Node.h"
#include "core/Notice.h"

namespace engine {
class Widget;
}  // namespace engine

// A formatted text whose argument comes from the pack.
struct LanguageDownloaderTextInfo {
    LanguageDownloaderTextInfo() = default;
    LanguageDownloaderTextInfo(std::string formatKey, std::string packKey, std::vector<std::string> args)
        : formatKey(std::move(formatKey)), packKey(std::move(packKey)), args(std::move(args)) {}

    std::string formatKey;          // the language text holding "{0}", "{1}", ...
    std::string packKey;            // the key of the text in the pack
    std::vector<std::string> args;  // argument i for placeholder i
};

class LanguageDownloaderNode : public engine::Node {
public:
    static constexpr int kTag = 65389338;
    static constexpr const char* kPackName = "pack";
    static constexpr const char* kDownloadedEvent = "ui_language_downloaded";
    // Seconds between looks at the pack's download task.
    static constexpr float kWatchInterval = 0.5f;

    // The named text shows the key's text: at once when present, else the
    // fallback key's text (the key's own when the fallback is empty) until
    // the pack arrives.
    static void setText(engine::Widget* root, const std::string& childName, const std::string& key,
                        const std::string& fallbackKey, bool multiLine);
    // The same for a formatted text: the pack key's text is the fallback.
    static void setText(engine::Widget* root, const std::string& childName, const LanguageDownloaderTextInfo& info,
                        bool multiLine);
    // Fills and sets the formatted text.
    static void doSetText(engine::Widget* root, const std::string& childName, const LanguageDownloaderTextInfo& info,
                          bool multiLine);
    // Posts the event (no object) once the pack with the key is there;
    // nothing when it is already there.
    static void addEvent(engine::Node* node, const std::string& packKey, const std::string& eventName);

    static LanguageDownloaderNode* create();
    bool init() override;
    ~LanguageDownloaderNode() override;

    void startDownload(const std::string& childName, const std::string& key);
    void startDownload(const std::string& childName, const LanguageDownloaderTextInfo& info);
    void startDownload(const std::string& eventName);
    void enableMultiLine(bool multiLine) { multiLine_ = multiLine; }

    void onLanguageDownloaded(const engine::Notice& object);

private:
    LanguageDownloaderNode() = default;
    void download();
    void leave();
    void watch();

    std::string childName_;
    std::string textKey_;
    LanguageDownloaderTextInfo info_;
    std::string eventName_;
    std::string fileName_;
    bool multiLine_ = false;
};

#pragma once
// Prepares the engine for this game: the key of the enciphered compressed
// sprite sheets goes to the texture cache, and the text widgets' font
// configuration (bitmap fonts for English, system fonts for the others) is
// filled. initContext runs in the launch hook before the first scene, and
// again after the player picks another language.
//
// GL thread only; no locks. The key comes from the setting KC_TEXTURE_KEY
// (environment, 32 hexadecimal digits: the four words in order, each most
// significant digit first) when it holds a valid value, else the key the
// sample sheets were made with. It is never logged.

#include <vector>

#include "2d/Node.h"
#include "base/RefCounted.h"
#include "core/ProcessInstance.h"

// The filters of the two-pass draw of a widget tree: first every node that is
// not text, then the texts. A node is text when its own class (not a class it
// derives from) is one of the engine's four label kinds or the four text
// widgets (text, character-map text, bitmap-font text, text field). The node
// must not be null.
bool notTextFilterFunc(engine::Node* node);
bool textFilterFunc(engine::Node* node);

class KivoExtensionHelper : public engine::RefCounted {
public:
    // Made on first call, once per process; lives until exit.
    static KivoExtensionHelper* getInstance();

    ~KivoExtensionHelper() override;

    // initPvrEncryption, then initTextConfig.
    void initContext();
    // Gives the texture cache the sheets' key, four 32-bit words in order.
    void initPvrEncryption();
    // Sets the font configuration for the device's language; every map is
    // replaced whole, so repeated calls leave the same entries.
    void initTextConfig();

    // The draw's filters, non-text first; filled on the first call.
    std::vector<engine::NodeFilter>& getNodeFilterFuncs();

private:
    KivoExtensionHelper() = default;
    friend class engine::process_instance::Steps;  // runs the private init
    bool init();

    std::vector<engine::NodeFilter> nodeFilters_;
};

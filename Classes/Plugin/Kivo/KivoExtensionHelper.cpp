/*
 * Supplies the engine with game-wide settings: the texture cache's decryption key, the font tables
 * for text widgets and the node filters for drawing. initContext hands the first two to engine
 * singletons and keeps no copy, so calling it again simply overwrites them. The filters are held
 * in the helper and built when first asked for. The text test relies on a class registry, which is
 * filled on the first use of either filter.
 */
#include "Plugin/Kivo/KivoExtensionHelper.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include "2d/Label.h"
#include "2d/TextNodeKinds.h"
#include "2d/TextureCache.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/Security/AESUtil.h"
#include "base/Log.h"
#include "core/ProcessInstance.h"
#include "ui/AtlasText.h"
#include "ui/BitmapFontText.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/TextFontConfig.h"

namespace {

constexpr const char* kKeySetting = "KC_TEXTURE_KEY";

// The built-in key is never kept as one value: its half-words sit out of
// order here and are joined at the call.
constexpr uint16_t kKeyHalves[8] = {0xb86f, 0x91c4, 0xd2b8, 0xe537, 0x5e2a, 0x0d73, 0x9c06, 0xa41f};
// Entry i of each table says which half-word forms the high or low part of word i. Together the
// two tables name each index from 0 to 7 once; a change to one has to keep that true.
constexpr int kHighHalf[4] = {4, 5, 7, 6};
constexpr int kLowHalf[4] = {1, 0, 3, 2};

using KeyWords = std::array<uint32_t, 4>;

KeyWords builtInKey() {
    KeyWords words{};
    for (int i = 0; i < 4; ++i) {
        // The cast comes before the shift because a uint16_t is promoted to signed int, where a
        // half with its top bit set would not fit after moving up 16 bits. Halves 0x1234 and
        // 0x5678 would give 0x12345678.
        words[i] = static_cast<uint32_t>(kKeyHalves[kHighHalf[i]]) << 16 | kKeyHalves[kLowHalf[i]];
    }
    return words;
}

// The setting's key when it holds 32 hexadecimal digits, else the built-in one.
KeyWords sheetKey() {
    KeyWords words = builtInKey();
    const char* setting = std::getenv(kKeySetting);
    // Unset and empty are treated alike and pass without a message; only a value that is present
    // but malformed is logged, by the setting's name and not its content.
    if (setting == nullptr || *setting == '\0') return words;
    std::array<unsigned char, 16> bytes{};
    if (!aes_parse_key_setting(setting, bytes)) {
        engine::Log::error("Texture key setting %s ignored: not 32 hexadecimal digits", kKeySetting);
        return words;
    }
    for (int i = 0; i < 4; ++i) {
        // Joins four bytes with the first as the most significant, whatever the byte order of the
        // machine: 01 02 03 04 becomes 0x01020304.
        words[i] = static_cast<uint32_t>(bytes[4 * i]) << 24 | static_cast<uint32_t>(bytes[4 * i + 1]) << 16 |
                   static_cast<uint32_t>(bytes[4 * i + 2]) << 8 | static_cast<uint32_t>(bytes[4 * i + 3]);
    }
    return words;
}

// The eight text classes, registered here too so that the filters never
// depend on which engine objects the program happens to link.
void registerTextClasses() {
    // A function-local static runs its initialiser once, so the filters can call this for every
    // node at the cost of a check.
    static const bool registered = [] {
        engine::TextNodeKinds::registerClass<engine::Label>();
        engine::TextNodeKinds::registerClass<engine::CharMapLabel>();
        engine::TextNodeKinds::registerClass<engine::BitmapFontLabel>();
        engine::TextNodeKinds::registerClass<engine::VectorFontLabel>();
        engine::TextNodeKinds::registerClass<engine::Text>();
        engine::TextNodeKinds::registerClass<engine::AtlasText>();
        engine::TextNodeKinds::registerClass<engine::BitmapFontText>();
        engine::TextNodeKinds::registerClass<engine::TextField>();
        return true;
    }();
    static_cast<void>(registered);
}

}  // namespace

bool textFilterFunc(engine::Node* node) {
    // Must come before isText, which can only recognise classes that are registered.
    registerTextClasses();
    return engine::TextNodeKinds::isText(node);
}

// The exact complement of textFilterFunc, so each node is accepted by one of the two passes and
// never by both.
bool notTextFilterFunc(engine::Node* node) { return !textFilterFunc(node); }

KivoExtensionHelper* KivoExtensionHelper::getInstance() {
    return engine::process_instance::once<KivoExtensionHelper>([] { return new (std::nothrow) KivoExtensionHelper(); },
                                                               engine::process_instance::nothingToReset);
}

bool KivoExtensionHelper::init() { return true; }

KivoExtensionHelper::~KivoExtensionHelper() = default;

void KivoExtensionHelper::initContext() {
    initPvrEncryption();
    initTextConfig();
}

void KivoExtensionHelper::initPvrEncryption() {
    const KeyWords words = sheetKey();
    engine::TextureCache::getInstance().setEncryptionKey(words[0], words[1], words[2], words[3]);
}

void KivoExtensionHelper::initTextConfig() {
    engine::TextFontConfig& config = engine::TextFontConfig::getInstance();
    VUVIVO* sdk = VUVIVO::getInstance();
    // Without the SDK object the language code is set to an empty string, not left at its previous
    // value.
    config.setCurrentLanguageCode(sdk != nullptr ? sdk->getLanguageCode() : std::string());
    config.defaultBMFontName = "fonts/font_arial.fnt";
    // The keys are font names as the layouts use them, including two .fnt paths that are
    // themselves redirected. systemFontNames below repeats the same six keys and pairs them alike:
    // font_times with Times New Roman, font_arial with Arial. Change both maps together.
    config.bmFontNames = {
        {"TrajanPro-Regular.ttf", "fonts/font_times.fnt"},
        {"MinionPro-Regular.ttf", "fonts/font_arial.fnt"},
        {"Thonburi-Bold", "fonts/font_times.fnt"},
        {"Thonburi", "fonts/font_arial.fnt"},
        {"fonts/Arial_Bold_Border.fnt", "fonts/font_times.fnt"},
        {"fonts/Arial_Bold_Regular.fnt", "fonts/font_arial.fnt"},
    };
    config.bmFontLanguages = {{"en", "en"}, {"EN", "EN"}};
    // Keyed by the two files that bmFontNames points to, not by the layout's font names.
    config.bmFontSizes = {{"fonts/font_times.fnt", 30.0f}, {"fonts/font_arial.fnt", 20.0f}};
    config.defaultSystemFontName = "Arial";
    config.systemFontNames = {
        {"TrajanPro-Regular.ttf", "Times New Roman"},
        {"MinionPro-Regular.ttf", "Arial"},
        {"Thonburi-Bold", "Times New Roman"},
        {"Thonburi", "Arial"},
        {"fonts/Arial_Bold_Border.fnt", "Times New Roman"},
        {"fonts/Arial_Bold_Regular.fnt", "Arial"},
    };
}

// Returns the member itself, so a caller's change lasts. The emptiness test keeps later calls from
// adding the pair twice.
std::vector<engine::NodeFilter>& KivoExtensionHelper::getNodeFilterFuncs() {
    if (nodeFilters_.empty()) {
        nodeFilters_.push_back(&notTextFilterFunc);
        nodeFilters_.push_back(&textFilterFunc);
    }
    return nodeFilters_;
}

#include "Config/ConfigController.h"

#include <new>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cstddef>
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "Config/XmlPoolBlock.h"
#include "Constants/ConfigConstants.h"
#include "Plugin/Security/AESUtil.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "core/Engine.h"

namespace {

std::once_flag& onceFlag() {
    static std::once_flag flag;
    return flag;
}

std::unique_ptr<ConfigController>& holder() {
    static std::unique_ptr<ConfigController> instance;
    return instance;
}

std::string valueOf(const rapidxml::xml_attribute<char>* attribute) {
    return std::string(attribute->value(), attribute->value_size());
}

// The parse's pools that came from the heap, and the texts, are blocks that
// the allocator would keep once freed: the load frees them and hands the
// pages back.
void giveBackFreedPages(rapidxml::xml_document<char>& document, std::string& plain) {
    document.clear();
    std::string().swap(plain);
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The document's first element; null when it has none.
rapidxml::xml_node<char>* rootElement(rapidxml::xml_document<char>& document) {
    for (rapidxml::xml_node<char>* node = document.first_node(); node != nullptr; node = node->next_sibling()) {
        if (node->type() == rapidxml::node_element) return node;
    }
    return nullptr;
}

}  // namespace

ConfigController* ConfigController::getInstance() {
    std::call_once(onceFlag(), &ConfigController::initInstance);
    return holder().get();
}

void ConfigController::initInstance() {
    ConfigController* controller = new (std::nothrow) ConfigController();
    if (controller == nullptr) return;
    holder().reset(controller);
    controller->init();
    engine::Engine::addResetHook([] {
        if (ConfigController* c = holder().get()) c->resetForTests();
    });
}

void ConfigController::resetForTests() {
    if (configDataMap_) configDataMap_->clear();
}

ConfigController::~ConfigController() = default;

bool ConfigController::init() {
    configDataMap_ = std::make_shared<ConfigDataMap>();
    return true;
}

void ConfigController::loadConfig() {
    std::string text = ThreadSafeFileUtils::getInstance()->getStringFromFile(CONFIG_DATABASE_FILE);
    if (text.empty()) return;

    // The parser works in place on the deciphered text (terminated by the
    // string's own NUL); every value is copied out before the text goes.
    std::string plain = aes_decrypt(std::move(text));
    XmlPoolBlock pools(plain.size() * kXmlPoolPerText);
    rapidxml::xml_document<char> document;
    pools.parse(document, &plain[0]);

    // A document without a root element has no tables.
    rapidxml::xml_node<char>* root = rootElement(document);
    if (root == nullptr) return;
    for (rapidxml::xml_node<char>* table = root->first_node(); table != nullptr; table = table->next_sibling()) {
        loadConfigData(table);
    }
    giveBackFreedPages(document, plain);
}

void ConfigController::loadConfigData(rapidxml::xml_node<char>* node) {
    if (node == nullptr || !configDataMap_) return;
    // A child of the root without attributes (or text) names no table.
    const rapidxml::xml_attribute<char>* first = node->first_attribute();
    if (first == nullptr) return;
    std::string name = valueOf(first);
    if (configDataMap_->count(name) != 0) return;

    auto table = std::make_shared<ConfigData>();
    // Sized exactly first: the buffers never move while they fill.
    std::size_t rows = 0;
    std::size_t cells = 0;
    std::size_t textBytes = 0;
    for (rapidxml::xml_node<char>* child = node->first_node(); child != nullptr; child = child->next_sibling()) {
        ++rows;
        for (const rapidxml::xml_attribute<char>* a = child->first_attribute(); a != nullptr;
             a = a->next_attribute()) {
            ++cells;
            textBytes += a->value_size() + 1;
        }
    }
    table->reserve(rows, cells, textBytes);
    const std::size_t idSize = std::char_traits<char>::length(CONFIG_RECORD_ID);
    for (rapidxml::xml_node<char>* child = node->first_node(); child != nullptr; child = child->next_sibling()) {
        rapidxml::xml_attribute<char>* first = child->first_attribute();
        if (first == nullptr) continue;
        // The first attribute named "id" is the one the record keeps.
        const rapidxml::xml_attribute<char>* id = nullptr;
        for (const rapidxml::xml_attribute<char>* a = first; a != nullptr; a = a->next_attribute()) {
            if (a->name_size() == idSize &&
                std::char_traits<char>::compare(a->name(), CONFIG_RECORD_ID, idSize) == 0) {
                id = a;
                break;
            }
        }
        if (!table->beginRow(id != nullptr ? valueOf(id) : std::string())) continue;
        for (const rapidxml::xml_attribute<char>* a = first; a != nullptr; a = a->next_attribute()) {
            table->addCell(std::string_view(a->name(), a->name_size()), std::string_view(a->value(), a->value_size()));
        }
    }
    table->shrink();
    configDataMap_->emplace(std::move(name), std::move(table));
}

ConfigController::ConfigDataPtr ConfigController::getConfigDataMap(const std::string& name) const {
    if (!configDataMap_) return nullptr;
    auto found = configDataMap_->find(name);
    return found != configDataMap_->end() ? found->second : nullptr;
}

std::size_t ConfigController::getTableCount() const { return configDataMap_ ? configDataMap_->size() : 0; }

#include "Config/ConfigController.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <rapidxml/rapidxml.hpp>

#include "Config/TableDatabaseReader.h"
#include "Constants/ConfigConstants.h"
#include "Plugin/Security/AESUtil.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "core/ProcessInstance.h"

namespace {

std::string valueOf(const rapidxml::xml_attribute<char>* attribute) {
    return std::string(attribute->value(), attribute->value_size());
}

// The parse's texts are blocks that the allocator would keep once freed: the
// load frees them and hands the pages back.
void giveBackFreedPages(std::string& plain) {
    std::string().swap(plain);
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

ConfigController* ConfigController::getInstance() {
    return engine::process_instance::once<ConfigController>([] { return new (std::nothrow) ConfigController(); },
                                                            &ConfigController::resetWithEngine);
}

void ConfigController::resetWithEngine() {
    if (configDataMap_) configDataMap_->clear();
}

ConfigController::~ConfigController() = default;

bool ConfigController::init() {
    configDataMap_ = std::make_shared<ConfigDataMap>();
    return true;
}

void ConfigController::loadConfig() {
    if (!configDataMap_) return;
    std::string text = ThreadSafeFileUtils::getInstance()->getStringFromFile(CONFIG_DATABASE_FILE);
    if (text.empty()) return;

    // The parser works in place on the deciphered text (terminated by the
    // string's own NUL); every value is copied out before the text goes.
    std::string plain = aes_decrypt(std::move(text));
    TableList tables = readTableDatabase(plain, *configDataMap_);
    giveBackFreedPages(plain);
    for (auto& table : tables) configDataMap_->emplace(std::move(table.first), std::move(table.second));
}

void ConfigController::loadConfigData(rapidxml::xml_node<char>* node) {
    if (node == nullptr || !configDataMap_) return;
    // A child of the root without attributes (or text) names no table.
    const rapidxml::xml_attribute<char>* first = node->first_attribute();
    if (first == nullptr) return;
    std::string name = valueOf(first);
    if (configDataMap_->count(name) != 0) return;
    configDataMap_->emplace(std::move(name), tableOfRows(node));
}

ConfigController::ConfigDataPtr ConfigController::getConfigDataMap(const std::string& name) const {
    if (!configDataMap_) return nullptr;
    auto found = configDataMap_->find(name);
    return found != configDataMap_->end() ? found->second : nullptr;
}

std::size_t ConfigController::getTableCount() const { return configDataMap_ ? configDataMap_->size() : 0; }

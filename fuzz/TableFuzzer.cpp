// Arbitrary bytes as the deciphered table database and as a language file.
// Neither reader may crash or hang, and each must file exactly what its rules
// say: the tables of the database reader (ConfigController::loadConfigData on
// the document parsed as loadConfig parses it) and the entries of the
// ".properties" reader are checked against a plain restatement of the rules.
//
// The reader keeps its tables until the engine's reset, and a table name it
// holds is never read again: each input starts from the reset, so it meets an
// empty reader whatever came before (the memory stays flat over a long run and
// a finding reproduces from its input alone), and a name repeated within the
// input meets the rule for repeated tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "Config/ConfigController.h"
#include "Config/LanguageConfig.h"
#include "Config/XmlPoolBlock.h"
#include "base/Log.h"
#include "core/Engine.h"

namespace {

using Node = rapidxml::xml_node<char>;
using Attribute = rapidxml::xml_attribute<char>;
using Record = std::map<std::string, std::string>;
using Table = std::map<std::string, Record>;

void check(bool condition) {
    if (!condition) std::abort();
}

std::string text(const char* p, std::size_t n) { return std::string(p, n); }

// A table as the rules file it: records of the element's children that have
// attributes, under their first "id" (the empty text without one), the first
// record of an id and the first attribute of a name winning.
Table expectedTable(const Node* table) {
    Table expected;
    for (const Node* child = table->first_node(); child != nullptr; child = child->next_sibling()) {
        if (child->first_attribute() == nullptr) continue;
        Record record;
        for (const Attribute* a = child->first_attribute(); a != nullptr; a = a->next_attribute()) {
            record.emplace(text(a->name(), a->name_size()), text(a->value(), a->value_size()));
        }
        const auto id = record.find("id");
        expected.emplace(id != record.end() ? id->second : std::string(), std::move(record));
    }
    return expected;
}

void checkTable(const std::string& name, const Table& expected) {
    const auto table = ConfigController::getInstance()->getConfigDataMap(name);
    check(table != nullptr);
    check(table->size() == expected.size());
    for (const auto& [id, record] : expected) {
        const auto found = table->find(id);
        check(found != table->end());
        const RowView got = found->second.asValueMap();
        check(got.size() == record.size());
        for (const auto& [attribute, value] : record) {
            const RowField entry = got.field(attribute);
            check(entry.isText());
            check(entry.asString() == value);
        }
    }
}

void fuzzDatabase(const std::string& plain) {
    // As the reader parses: in place on a terminated copy, the load's flags.
    std::vector<char> buffer(plain.begin(), plain.end());
    buffer.push_back('\0');
    auto document = std::make_unique<rapidxml::xml_document<char>>();
    try {
        document->parse<kTableParseFlags>(buffer.data());
    } catch (const rapidxml::parse_error&) {
        return;  // the reader throws the same error to its caller
    }
    Node* root = document->first_node();
    while (root != nullptr && root->type() != rapidxml::node_element) root = root->next_sibling();
    if (root == nullptr) return;

    engine::Engine::reset();
    std::map<std::string, Table> expected;
    ConfigController* reader = ConfigController::getInstance();
    for (Node* table = root->first_node(); table != nullptr; table = table->next_sibling()) {
        if (const Attribute* first = table->first_attribute()) {
            std::string name = text(first->value(), first->value_size());
            if (expected.count(name) == 0) expected.emplace(std::move(name), expectedTable(table));
        }
        reader->loadConfigData(table);
    }
    check(reader->getTableCount() == expected.size());
    for (const auto& [name, table] : expected) checkTable(name, table);
}

// The ".properties" rules restated: lines end at CR, LF or NUL, empty lines
// are skipped, key before the first "=", backslash-n in the value a newline,
// the first value of a key wins. A last line without a line end is read too.
LanguageConfig::StringMap expectedEntries(const char* data, std::size_t size) {
    LanguageConfig::StringMap entries;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != '\r' && data[i] != '\n' && data[i] != '\0') continue;
        const std::string line(data + start, i - start);
        start = i + 1;
        const std::size_t equals = line.find('=');
        if (line.empty() || equals == std::string::npos) continue;
        std::string value;
        for (std::size_t j = equals + 1; j < line.size(); ++j) {
            if (line[j] == '\\' && j + 1 < line.size() && line[j + 1] == 'n') {
                value += '\n';
                ++j;
            } else {
                value += line[j];
            }
        }
        entries.emplace(line.substr(0, equals), std::move(value));
    }
    return entries;
}

void fuzzProperties(const char* data, std::size_t size) {
    const LanguageConfig::StringMap expected = expectedEntries(data, size);
    LanguageConfig::StringMap entries;
    LanguageConfig::parseProperties(data, size, entries);
    check(entries == expected);

    // Keys already in the store keep their text.
    if (expected.empty()) return;
    const std::string kept = expected.begin()->first;
    LanguageConfig::StringMap store = {{kept, "\x01kept"}};
    LanguageConfig::parseProperties(data, size, store);
    check(store.size() == expected.size() && store[kept] == "\x01kept");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    fuzzDatabase(std::string(bytes, size));
    fuzzProperties(bytes, size);
    return 0;
}

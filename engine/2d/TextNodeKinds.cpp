#include "2d/TextNodeKinds.h"

#include <typeindex>
#include <unordered_set>

namespace engine {
namespace {

std::unordered_set<std::type_index>& textClasses() {
    static std::unordered_set<std::type_index> classes;
    return classes;
}

}  // namespace

void TextNodeKinds::registerExactClass(const std::type_info& type) { textClasses().insert(std::type_index(type)); }

bool TextNodeKinds::isText(const Node* node) {
    const auto& classes = textClasses();
    return !classes.empty() && classes.count(std::type_index(typeid(*node))) > 0;
}

const NodeFilter& TextNodeKinds::notTextFilter() {
    static const NodeFilter filter = [](Node* node) { return !isText(node); };
    return filter;
}

const NodeFilter& TextNodeKinds::textFilter() {
    static const NodeFilter filter = [](Node* node) { return isText(node); };
    return filter;
}

}  // namespace engine

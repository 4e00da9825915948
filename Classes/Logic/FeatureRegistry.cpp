/*
 * Puts handlers into the dispatch registry and takes them out again by code; the list add returns
 * is what its caller later gives to remove.
 */
#include "Logic/FeatureRegistry.h"

#include "Plugin/ExtensionHandler.h"

namespace feature_registry {

std::vector<std::string> add(const std::vector<Registration>& registrations) {
    std::vector<std::string> codes;
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    // Without a registry the empty list tells the caller that nothing was registered.
    if (registry == nullptr) return codes;
    for (const Registration& registration : registrations) {
        registry->addHandler(registration.first, registration.second);
        codes.push_back(registration.first);
    }
    return codes;
}

void remove(const std::vector<std::string>& codes) {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const std::string& code : codes) registry->removeHandler(code);
}

}  // namespace feature_registry

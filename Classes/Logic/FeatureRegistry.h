#pragma once
// A feature manager's registrations with the dispatch registry: add puts each
// handler under its code, in order, and answers the codes it registered;
// remove takes those codes out again (a manager's destructor, at exit, needs
// no handler instance for it).
// Any thread: the dispatch registry's own lock guards its table.

#include <memory>
#include <string>
#include <utility>
#include <vector>

class ResponseHandler;

namespace feature_registry {

using Registration = std::pair<std::string, std::shared_ptr<ResponseHandler>>;

std::vector<std::string> add(const std::vector<Registration>& registrations);
void remove(const std::vector<std::string>& codes);

}  // namespace feature_registry

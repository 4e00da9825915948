/*
 * Holds the feature gates pushed by the server, by feature name, and answers whether a feature is
 * open. Each pushed row becomes a new record that takes the place of the old one, so fields from
 * an earlier push never mix with the new ones. isOpen builds on getFunctionDesc and looks at the
 * open value alone; release date and version are stored for callers to read.
 */
#include "Config/Function/FunctionDesc.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"
#include "core/ProcessInstance.h"

namespace {
// What the server sent lasts until the engine starts afresh.
struct FunctionTable {
    FunctionDescMap descs;
};

FunctionDescMap& table() {
    return engine::process_instance::once<FunctionTable>([] { return new FunctionTable(); })->descs;
}
}  // namespace

std::string FunctionDesc::getId() const { return _id; }
void FunctionDesc::setId(std::string id) { _id = std::move(id); }
int64_t FunctionDesc::getReleaseDate() const { return _releaseDate; }
void FunctionDesc::setReleaseDate(int64_t releaseDate) { _releaseDate = releaseDate; }
int FunctionDesc::getOpen() const { return _open; }
void FunctionDesc::setOpen(int open) { _open = open; }
std::string FunctionDesc::getVersion() const { return _version; }
void FunctionDesc::setVersion(std::string version) { _version = std::move(version); }

void FunctionDesc::fromValueMap(RowView row) {
    setId(try_get_string_value(row, "id", ""));
    setReleaseDate(try_get_longlong_value(row, "release_date", 0));
    setOpen(try_get_int_value(row, "open", 0));
    setVersion(try_get_string_value(row, "version", ""));
}

void FunctionDesc::addFunctionDesc(const engine::ValueMap& row) {
    auto desc = std::make_shared<FunctionDesc>();
    desc->fromValueMap(row);
    // emplace would keep an existing record, so without this erase a second push could not close a
    // gate that the first one opened.
    table().erase(desc->getId());
    table().emplace(desc->getId(), desc);
}

// Null when no record has this name; check before use.
std::shared_ptr<FunctionDesc> FunctionDesc::getFunctionDesc(const std::string& name) {
    return game::map::getOrDefault(table(), name, nullptr);
}

bool FunctionDesc::isOpen(const std::string& name) {
    const auto desc = getFunctionDesc(name);
    // The null test comes first, so an unknown name gives false. Any value but 0 counts as open,
    // so 1, 2 and -1 all do.
    return desc && desc->getOpen() != 0;
}

const FunctionDescMap& FunctionDesc::getFunctionDescs() { return table(); }


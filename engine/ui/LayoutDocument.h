#pragma once
// Reads layout documents (LAYOUT.md): a JSON widget tree of this engine's own
// schema, stored under the compiled layout names (".csb"), into a checked
// description tree. A document that breaks the schema is refused whole, with
// a message naming the file and the field's path, e.g.
// "ui/new/foo.csb: children[2].size: expected [w, h]". Any thread.

#include <memory>
#include <string>

#include "base/Geometry.h"
#include "ui/LayoutDescription.h"

namespace engine {

class LayoutDocument {
public:
    // A widget more levels below the root than this is refused (no layout
    // comes near).
    static constexpr int kMaxDepth = 64;

    // A name ending in ".csb" as given, else "ui/" + name + ".csb".
    static std::string fileNameFor(const std::string& name);

    // Reads and checks the file (found through the search paths). Null, with
    // a log line, when it is missing or refused.
    static std::shared_ptr<const WidgetDesc> load(const std::string& file);
    // The same on a document in memory; source names it in the message. When
    // refused, the message goes to error (if given); nothing is logged.
    static std::shared_ptr<const WidgetDesc> parse(const std::string& text, const std::string& source,
                                                   std::string* error = nullptr);
    // The root's size, without building anything. False (with the log line of
    // load) when the file is missing or refused.
    static bool readRootSize(const std::string& file, Size& out);
};

}  // namespace engine

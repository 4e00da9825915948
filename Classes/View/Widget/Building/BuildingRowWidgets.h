#pragma once
// Lookups shared by the rows and panels of the build, upgrade and research
// screen: a named child that the layout lacks is logged as a soft assertion
// naming the caller, and the step goes on without it. GL thread only.

#include <string>

namespace engine {
class Widget;
}

namespace building_rows {

// The named child, or null (logged) when the layout lacks it.
engine::Widget* child(engine::Widget* root, const char* name, const char* source, const char* function, int line);
// Shows or hides the named child; a missing one is logged.
void show(engine::Widget* root, const char* name, bool visible, const char* source, const char* function,
          int line);
// The named text child shows the string's language text (the string itself
// when it is no key), written only when it differs; a missing one is logged.
void text(engine::Widget* root, const char* name, const std::string& keyOrText, const char* source,
          const char* function, int line);

}  // namespace building_rows

#define BUILDING_CHILD(root, name) building_rows::child((root), (name), kSource, __func__, __LINE__)
#define BUILDING_SHOW(root, name, visible) building_rows::show((root), (name), (visible), kSource, __func__, __LINE__)
#define BUILDING_TEXT(root, name, keyOrText) \
    building_rows::text((root), (name), (keyOrText), kSource, __func__, __LINE__)

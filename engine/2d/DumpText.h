#pragma once
// Texts as the scene dump writes them (Node::dump), for the kinds whose dump
// line names texts of their own.
// Pure functions: any thread (the dump itself is the GL thread's).

#include <string>

namespace engine {

// A text as the dump quotes it: in double quotes, with quotes, backslashes
// and line ends escaped.
std::string quoteDumpText(const std::string& text);

}  // namespace engine

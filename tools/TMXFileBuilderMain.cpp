// kc_tmx_builder: builds the tile-id files of the world map from their JSON sources.
#include <iostream>
#include <string>
#include <vector>

#include "TMXFileBuilder.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return TMXFileBuilder::run(args, std::cout, std::cerr);
}

// kc_table_packer: packs and unpacks the enciphered table database.
#include <iostream>
#include <string>
#include <vector>

#include "TablePacker.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return TablePacker::run(args, std::cout, std::cerr);
}

// brambulon-archive: see archive_tool.h.
#include <iostream>
#include <string>
#include <vector>

#include "archive/archive_tool.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program name, so args[0] is the command word.
    const std::vector<std::string> args(argv + 1, argv + argc);
    return archive_tool::Run(args, std::cout, std::cerr);
}

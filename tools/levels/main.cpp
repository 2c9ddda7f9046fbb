// brambulon-levels: the level-set tool.
#include <iostream>
#include <string>
#include <vector>

#include "levels/levels_tool.h"

int main(int argc, char** argv) {
    // Drops the program name. RunLevelsTool's result becomes the exit status.
    const std::vector<std::string> args(argv + 1, argv + argc);
    return levels::RunLevelsTool(args, std::cout, std::cerr);
}

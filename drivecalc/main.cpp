// drivecalc: the batch runner over the calculation core of acdrive and dcdrive.

#include "drivecalc/program.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const drivecalc::Console console { std::cin, std::cout, std::cerr };
    return drivecalc::RunProgram(std::vector<std::string>(argv + 1, argv + argc), console);
}

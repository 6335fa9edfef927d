// verdelle-econ: prices, production, floors, level requirements, away
// earnings and the catalogue, for tuning the economy without playing.
#include <iostream>
#include <string>
#include <vector>

#include "EconCommands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return verdelle::EconCommands::Run(args, std::cin, std::cout, std::cerr);
}

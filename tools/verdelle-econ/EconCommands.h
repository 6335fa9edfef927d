// The commands of verdelle-econ, each writing its answer to `out` and its
// complaint to `err`; they return the process exit code.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace verdelle {

class EconCommands {
 public:
  static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
  static void Usage(std::ostream& err);

 private:
  static int Value(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int Price(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int Floor(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int LevelMax(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int Away(std::istream& in, std::ostream& out, std::ostream& err);
  static int Catalogue(std::ostream& out, std::ostream& err);
  static int Booster(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace verdelle

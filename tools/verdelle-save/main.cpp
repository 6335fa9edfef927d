// verdelle-save: back up, restore and inspect the saved game.
#include <iostream>
#include <string>
#include <vector>

#include "SaveTool.h"
#include "core/MyLog.h"
#include "platform/DataFolder.h"

namespace {

void PrintHelp(std::ostream& out) {
  out << "Usage: verdelle-save [--data-dir DIR] COMMAND [ARGS]\n\n"
         "Backs up, restores and inspects the saved game of Verdelle. Commands that change\n"
         "the saved game refuse while the game runs on the folder; the others only read.\n\nCommands:\n";
  for (const auto& c : verdelle::ToolCommands()) {
    // A command without arguments gets no space after its name, which would otherwise count
    // towards the width.
    std::string head = std::string(c.name) + (*c.usage ? std::string(" ") + c.usage : "");
    // Pads to 16 columns: "check" gets 11 spaces. A longer head such as "import [--force] FILE",
    // 21 characters, gets a single space, so the summary never touches it.
    out << "  " << head << std::string(head.size() < 16 ? 16 - head.size() : 1, ' ') << c.summary << "\n";
  }
  out << "\nOptions:\n"
         "  --data-dir DIR  the game's data folder (default: "
      << verdelle::DataFolder::Default()
      << ")\n"
         "  --help          show this text\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace verdelle;
  // Log lines of the game's code are diagnostics here; the commands report in plain words.
  MyLog::SetSink([](LogSeverity s, const std::string& line) {
    // Less severe lines are dropped, and errors go to standard error so that they cannot mix with
    // an exported document.
    if (s == LogSeverity::Error) std::cerr << "verdelle-save: " << line << "\n";
  });
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string dataDir = DataFolder::Default();
  size_t i = 0;
  // Options of the tool itself come before the command. The loop stops at the first argument
  // without a dash, so the --raw in "export --raw" is left for the command.
  for (; i < args.size() && args[i].starts_with("-"); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      PrintHelp(std::cout);
      return kExitOk;
    }
    // Given as the last argument, --data-dir has no value and ends up as an unknown option.
    if (a == "--data-dir" && i + 1 < args.size()) {
      dataDir = args[++i];
    } else if (a.starts_with("--data-dir=")) {
      // 11 is the length of "--data-dir=", so what remains is the folder.
      dataDir = a.substr(11);
    } else {
      std::cerr << "verdelle-save: unknown option " << a << "\n";
      PrintHelp(std::cerr);
      return kExitUsage;
    }
  }
  if (i == args.size()) {
    PrintHelp(std::cerr);
    return kExitUsage;
  }
  // "--data-dir=" with nothing after it gets this far and is refused before a command can build
  // paths from an empty name.
  if (dataDir.empty()) {
    std::cerr << "verdelle-save: the data folder is empty\n";
    return kExitUsage;
  }
  const std::string name = args[i];
  // This word is handled here because it is not in the command table.
  if (name == "help") {
    PrintHelp(std::cout);
    return kExitOk;
  }
  for (const auto& c : ToolCommands()) {
    if (name != c.name) continue;
    ToolContext context{dataDir, std::cout, std::cerr, std::cin};
    // The command gets only what follows its name. The context refers to the standard streams and
    // lives as long as the call.
    return c.run(context, std::vector<std::string>(args.begin() + static_cast<long>(i) + 1, args.end()));
  }
  std::cerr << "verdelle-save: unknown command " << name << "\n";
  PrintHelp(std::cerr);
  return kExitUsage;
}

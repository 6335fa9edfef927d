// Why the game will not start on a data folder, told to the player: a dialog
// when there is a window, a line on standard error always.
#pragma once

#include <QString>
#include <string>

namespace verdelle {

class StartRefusal {
 public:
  // Another game holds the folder.
  static StartRefusal FolderInUse(const std::string& dir);
  // The store cannot be opened, written or read; nothing was changed in it.
  static StartRefusal StoreUnusable(const std::string& path, const std::string& reason);

  // Shows the refusal; returns the exit code.
  int Report(bool window) const;

  const QString& message() const { return message_; }
  const std::string& line() const { return line_; }

 private:
  StartRefusal(QString message, std::string line) : message_(std::move(message)), line_(std::move(line)) {}
  QString message_;   // for the player
  std::string line_;  // for standard error
};

}  // namespace verdelle

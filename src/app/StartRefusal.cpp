// The texts of a refused start and the dialog that shows them.
#include "app/StartRefusal.h"

#include <QMessageBox>
#include <cstdio>

#include "platform/qt/Fonts.h"

namespace verdelle {

// Words a refused start twice, for the player's dialog and for standard error, and reports it. The
// factories fill both texts through the private constructor; Report prints one and, with a window,
// shows the other. The process is not ended here: the caller returns Report's code.
StartRefusal StartRefusal::FolderInUse(const std::string& dir) {
  return StartRefusal(
      QString::fromUtf8("另一个 Verdelle 正在使用这个花园：\n\n%1\n\n请先关闭它，再启动游戏。")
          .arg(QString::fromStdString(dir)),
      "another copy of the game is running on the data folder " + dir + "; close it first (nothing was changed)");
}

StartRefusal StartRefusal::StoreUnusable(const std::string& path, const std::string& reason) {
  // Both values go in through one arg call: chained calls would let a "%2" inside the path be
  // replaced by the reason.
  return StartRefusal(QString::fromUtf8("无法打开或保存你的花园：\n\n%1\n\n%2\n\n"
                                        "游戏没有改动这个文件。请检查磁盘空间和文件夹的写入权限，然后再启动游戏。")
                          .arg(QString::fromStdString(path), QString::fromStdString(reason)),
                      "the garden in " + path + " cannot be opened or saved: " + reason +
                          "; nothing was changed and the game does not start");
}

int StartRefusal::Report(bool window) const {
  // Printed first, because exec() below blocks until the dialog is closed.
  std::fprintf(stderr, "verdelle: %s\n", line_.c_str());
  if (window) {
    Fonts::Install();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Verdelle"), message_, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("startRefusal"));
    box.exec();
  }
  return 1;
}

}  // namespace verdelle

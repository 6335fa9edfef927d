// A tiny HTTP server on 127.0.0.1 for tests: it answers every GET with one
// fixed response, at once, when the test releases it, or never; or sends the
// response's head followed by a body without end (stopping by itself at a bound).
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace verdelle {

class LoopbackHttpServer {
 public:
  enum class Mode { Answer, Hold, Drop, Silent, EndlessBody };
  // What an endless body sends at most, so a client that reads it all still ends.
  static constexpr qint64 kEndlessBound = 1024ll << 20;

  LoopbackHttpServer(Mode mode, std::string response) : mode_(mode), response_(std::move(response)) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { OnData(s); });
      }
    });
  }

  static std::string DateResponse(const std::string& date, int status = 200) {
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Error") +
           "\r\nContent-Length: 2\r\nConnection: close\r\nDate: " + date + "\r\n\r\nok";
  }

  std::string Url(const std::string& path = "/getTime") const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
  }
  int Requests() const { return requests_; }
  // Body bytes an endless body got into the connection before the client closed it.
  qint64 BodyBytesSent() const { return bodyBytes_; }
  // Sends the held responses.
  void Release() {
    mode_ = Mode::Answer;
    for (QTcpSocket* s : held_) Send(s);
    held_.clear();
  }

  // Runs the event loop until `done` holds; the bound only keeps a broken
  // test from hanging and is far above any wait the tests expect.
  static bool SpinUntil(const std::function<bool()>& done, int boundMs = 20000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
      if (t.elapsed() > boundMs) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }

 private:
  void OnData(QTcpSocket* s) {
    buffers_[s] += s->readAll().toStdString();
    if (buffers_[s].find("\r\n\r\n") == std::string::npos) return;
    ++requests_;
    switch (mode_) {
      case Mode::Answer: Send(s); break;
      case Mode::Hold: held_.push_back(s); break;
      case Mode::Drop: s->disconnectFromHost(); break;
      case Mode::Silent: break;
      case Mode::EndlessBody: SendEndless(s); break;
    }
  }
  void SendEndless(QTcpSocket* s) {
    s->write(response_.data(), static_cast<qint64>(response_.size()));
    auto more = [this, s] {
      static const QByteArray chunk(64 * 1024, 'x');
      // Keeps a little in flight, so what was sent is what the client took.
      while (s->bytesToWrite() < chunk.size() && bodyBytes_ < kEndlessBound &&
             s->state() == QAbstractSocket::ConnectedState) {
        s->write(chunk);
        bodyBytes_ += chunk.size();
      }
    };
    QObject::connect(s, &QTcpSocket::bytesWritten, s, more);
    more();
  }
  void Send(QTcpSocket* s) {
    s->write(response_.data(), static_cast<qint64>(response_.size()));
    s->disconnectFromHost();
  }

  QTcpServer server_;
  Mode mode_;
  std::string response_;
  int requests_ = 0;
  qint64 bodyBytes_ = 0;
  std::vector<QTcpSocket*> held_;
  std::map<QTcpSocket*, std::string> buffers_;
};

}  // namespace verdelle

// The HTTP client on Qt Network; replies arrive on the game's thread.
#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>

#include "platform/HttpClient.h"

class QNetworkReply;

namespace verdelle {

class QtHttpClient final : public QObject, public HttpClient {
  Q_OBJECT

 public:
  // A reply is answered once its headers are in; at most this much of a body is held meanwhile.
  static constexpr qint64 kMaxBufferedBytes = 16 * 1024;

  explicit QtHttpClient(QObject* parent = nullptr);
  // Requests still running are dropped without calling back.
  ~QtHttpClient() override;

  void Get(const std::string& url, double timeoutSeconds, Callback done) override;

 private:
  void Finish(QNetworkReply* reply, const Callback& done);

  QNetworkAccessManager manager_;
  QSet<QNetworkReply*> running_;
};

}  // namespace verdelle

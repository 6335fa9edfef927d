// GET requests with an overall time limit on QNetworkAccessManager.
#include "platform/qt/QtHttpClient.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace verdelle {

QtHttpClient::QtHttpClient(QObject* parent) : QObject(parent) {
  // The time requests need nothing from a cache, and a redirect to another
  // host would only give that host's clock.
  manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QtHttpClient::~QtHttpClient() {
  const auto running = running_;
  for (QNetworkReply* reply : running) {
    reply->disconnect(this);
    reply->abort();
  }
}

void QtHttpClient::Get(const std::string& url, double timeoutSeconds, Callback done) {
  if (!IsAllowedUrl(url)) {
    QTimer::singleShot(0, this, [done = std::move(done), url] {
      HttpResponse r;
      r.error = "refused address: " + url;
      done(r);
    });
    return;
  }
  QNetworkRequest request(QUrl(QString::fromStdString(url)));
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  QNetworkReply* reply = manager_.get(request);
  running_.insert(reply);
  // Only the headers are wanted (the time is in "Date"): the reply ends as soon
  // as they are in, and holds little of a body before that, however long the
  // body a server sends.
  reply->setReadBufferSize(kMaxBufferedBytes);
  connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, done] {
    if (running_.contains(reply) && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
      Finish(reply, done);
  });
  // An overall limit: Qt's own transfer timeout only counts silence, so a
  // server that trickles bytes would otherwise hold the request for ever.
  auto* timer = new QTimer(reply);
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, reply, [reply] { reply->abort(); });
  timer->start(static_cast<int>(std::max(0.0, timeoutSeconds) * 1000.0));
  connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] { Finish(reply, done); });
}

void QtHttpClient::Finish(QNetworkReply* reply, const Callback& done) {
  if (!running_.remove(reply)) return;
  reply->disconnect(this);
  reply->deleteLater();
  HttpResponse r;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  r.status = status.isValid() ? status.toInt() : 0;
  for (const auto& [name, value] : reply->rawHeaderPairs())
    r.headers.emplace_back(name.toStdString(), value.toStdString());
  const bool headersIn = r.status != 0 && reply->isRunning();
  if (headersIn) {
    reply->abort();  // the rest is not read
    if (r.status >= 400) {
      r.error = "HTTP status " + std::to_string(r.status);
    } else {
      r.ok = true;
    }
  } else if (reply->error() == QNetworkReply::OperationCanceledError) {
    r.error = "timed out";
  } else if (reply->error() != QNetworkReply::NoError) {
    r.error = reply->errorString().toStdString();
  } else if (r.status == 0 || r.status >= 400) {
    r.error = "HTTP status " + std::to_string(r.status);
  } else {
    r.ok = true;
  }
  done(r);
}

}  // namespace verdelle

// A small HTTP/1.1 server on 127.0.0.1 for the update tests: each path
// answers as scripted, including the ways a real server fails.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <string>

namespace tessarin::test {

struct Route {
  enum class Mode {
    Answer,       // the status and the whole body
    DropMidway,   // announces the whole body, sends half, then drops the line
    NeverAnswer,  // reads the request and stays silent
    NoLength,     // announces no length, sends half, then closes as if done
  };
  Mode mode = Mode::Answer;
  int status = 200;
  QByteArray body;
  int pieces = 1;      // the body goes out in this many writes,
  int pause = 5;       // this many milliseconds apart
  qint64 length = -1;  // the Content-Length announced; -1: the body's size
};

class HttpTestServer : public QObject {
 public:
  HttpTestServer() {
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
    server_.listen(QHostAddress::LocalHost);
  }

  bool listening() const { return server_.isListening(); }
  // The base address, ending with "/".
  std::string base() const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/";
  }

  QHash<QByteArray, Route> routes;  // by path, e.g. "/tessarin_version.txt"
  QList<QByteArray> requested;      // the paths asked for, in order

 private:
  static QByteArray reason(int status) {
    switch (status) {
      case 200: return "OK";
      case 404: return "Not Found";
      default: return "Status";
    }
  }

  void accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      socket->setParent(this);
      auto* request = new QByteArray;
      QObject::connect(socket, &QObject::destroyed, socket, [request] { delete request; });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
        request->append(socket->readAll());
        if (!request->contains("\r\n\r\n")) return;
        const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
        request->clear();
        const QByteArray path = words.value(1);
        requested << path;
        respond(socket, routes.value(path, Route{Route::Mode::Answer, 404, "Not Found", 1}));
      });
    }
  }

  void respond(QTcpSocket* socket, const Route& route) {
    if (route.mode == Route::Mode::NeverAnswer) return;
    const qint64 length = route.length < 0 ? route.body.size() : route.length;
    socket->write("HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reason(route.status) +
                  "\r\nContent-Type: application/octet-stream\r\n" +
                  (route.mode == Route::Mode::NoLength
                       ? QByteArray()
                       : "Content-Length: " + QByteArray::number(length) + "\r\n") +
                  "Connection: close\r\n\r\n");
    const bool half = route.mode == Route::Mode::DropMidway || route.mode == Route::Mode::NoLength;
    const QByteArray body = half ? route.body.left(route.body.size() / 2) : route.body;
    const qsizetype piece = (body.size() + route.pieces - 1) / std::max(route.pieces, 1);
    const bool drop = route.mode == Route::Mode::DropMidway;
    sendPieces(socket, body, piece, route.pause, drop);
  }

  // Writes the body a piece at a time so the client sees it arrive in steps.
  void sendPieces(QPointer<QTcpSocket> socket, QByteArray rest, qsizetype piece, int pause,
                  bool drop) {
    if (!socket) return;
    if (rest.isEmpty() || piece <= 0) {
      socket->flush();
      if (drop)
        socket->abort();
      else
        socket->disconnectFromHost();
      return;
    }
    socket->write(rest.left(piece));
    socket->flush();
    QTimer::singleShot(pause, this, [this, socket, rest = rest.mid(piece), piece, pause, drop] {
      sendPieces(socket, rest, piece, pause, drop);
    });
  }

  QTcpServer server_;
};

}  // namespace tessarin::test

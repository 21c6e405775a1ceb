// The test server as a program, for trying the client by hand:
//   tarvolis_testserver [--port N] [--world | script]
// Each script line "trigger => name|field|field..." sends that packet when a
// packet named trigger arrives ("connect" when the client connects). --world
// serves the sample world instead. Every packet received is printed.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "testserver/test_server.h"
#include "tarvolis_settings.h"
#include "testserver/world_guild.h"
#include "testserver/world_server.h"

namespace {

struct Line {
  std::string name;
  std::vector<std::string> fields;
};

Line parsePacket(const QString& text) {
  const QStringList parts = text.split('|');
  Line line;
  line.name = platform::fromUnicode(parts.value(0).trimmed());
  for (int i = 1; i < parts.size(); ++i) line.fields.push_back(platform::fromUnicode(parts[i]));
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  uint16_t port = GamePort;
  if (args.size() >= 2 && args[0] == "--port") {
    port = static_cast<uint16_t>(args[1].toUInt());
    args = args.mid(2);
  }

  testserver::TestServer server;
  std::unique_ptr<testserver::WorldServer> world;
  std::map<std::string, std::vector<Line>> script;
  if (!args.isEmpty() && args[0] == "--world") {
    world = std::make_unique<testserver::WorldServer>(server);
    world->guild().setLively(true, settings::SampleConversationDelayMs);
  } else if (!args.isEmpty()) {
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(args[0]));
      return 1;
    }
    while (!file.atEnd()) {
      const QString row = QString::fromUtf8(file.readLine()).trimmed();
      const int arrow = row.indexOf("=>");
      if (row.isEmpty() || row.startsWith('#') || arrow < 0) continue;
      script[row.left(arrow).trimmed().toLower().toStdString()].push_back(parsePacket(row.mid(arrow + 2).trimmed()));
    }
  }

  const auto play = [&script](const std::string& trigger, testserver::TestServer& s) {
    const auto it = script.find(trigger);
    if (it == script.end()) return;
    for (const Line& line : it->second) s.send(line.name, line.fields);
  };
  if (!world)
    server.onConnect([&](testserver::TestServer& s) {
      std::printf("client connected\n");
      std::fflush(stdout);
      play("connect", s);
    });
  // A plain copy, not a structured binding, in the capture: clang 14 cannot capture those.
  for (const auto& entry : script) {
    const std::string trigger = entry.first;
    if (trigger == "connect") continue;
    server.onPacket(trigger,
                    [&, trigger](const testserver::ReceivedPacket&, testserver::TestServer& s) { play(trigger, s); });
  }

  if (!server.listen(port)) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
    return 1;
  }
  std::printf("listening on 127.0.0.1:%u\n", server.port());
  std::fflush(stdout);

  // Print what arrives, as it arrives.
  size_t shown = 0;
  QTimer* printer = new QTimer(&app);
  QObject::connect(printer, &QTimer::timeout, [&] {
    for (; shown < server.received().size(); ++shown) {
      const auto& p = server.received()[shown];
      std::string line = p.name;
      for (const auto& f : p.fields) line += " | " + f;
      std::printf("%s%s\n", p.prefixOk ? "" : "(bad prefix) ", platform::toUtf8(line).c_str());
    }
    // A play session runs for hours: the world keeps no record of what came.
    if (world) {
      server.clearReceived();
      shown = 0;
    }
    std::fflush(stdout);
  });
  printer->start(50);
  return app.exec();
}

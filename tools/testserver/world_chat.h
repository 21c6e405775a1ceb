// The sample world's chat: it answers the player's chat lines and slash
// commands on every channel, and the other players talk on a timer.
#pragma once

#include <QObject>

#include <string>
#include <vector>

class QTimer;

namespace testserver {

class TestServer;
class WorldServer;
struct ReceivedPacket;

class WorldChat : public QObject {
 public:
  WorldChat(TestServer& server, const WorldServer& world, QObject* parent = nullptr);

  // The other players say something on this timer; 0 stops them (tests make them talk by hand).
  void setInterval(int ms);
  // The next line of the other players, to a player in the game.
  void talk();

  // The chat-log colours the world answers in.
  static constexpr int SayColour = 7;
  static constexpr int BroadcastColour = 11;
  static constexpr int PrivateColour = 13;
  static constexpr int EmoteColour = 9;
  static constexpr int GuildColour = 10;
  static constexpr int GlobalColour = 14;
  static constexpr int AdminColour = 12;
  static constexpr int NoticeColour = 15;

 private:
  void line(const char* packet, const std::string& text, int colour);
  std::string me() const;
  const std::string* field(const ReceivedPacket& p, size_t i) const;

  TestServer& server_;
  const WorldServer& world_;
  QTimer* timer_ = nullptr;
  size_t next_ = 0;
};

}  // namespace testserver

// The sample world's quests and requests: the quest log filled when the
// player enters, a quest marked and activated on request, a quest mark over an
// NPC, the other players' requests (party, trade, guild war, arena) on a
// timer, each answer acknowledged in the chat, the vote reward acknowledged.
// The statistics and their points are the fights' (world_combat.cpp).
#pragma once

#include <QObject>

#include <string>

class QTimer;

namespace testserver {

class TestServer;
class WorldServer;

class WorldQuests : public QObject {
 public:
  WorldQuests(TestServer& server, const WorldServer& world, QObject* parent = nullptr);

  // Sends the quest log, its mark and the NPC's quest mark; the requests start.
  void enterGame();
  // The next request to the player: party, trade, guild war, arena in turn.
  void request();
  // The requests come on this timer, 0 when stopped; none while a window of the world's is open for the player.
  void setInterval(int ms);
  int interval() const;

  // The sample quests' numbers.
  static constexpr int FirstQuest = 101;
  static constexpr int QuestCount = 3;

 private:
  void notice(const std::string& text);
  std::string asker() const;

  TestServer& server_;
  const WorldServer& world_;
  QTimer* timer_ = nullptr;
  int next_ = 0;
};

}  // namespace testserver

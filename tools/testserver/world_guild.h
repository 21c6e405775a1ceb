// The sample world's guild, party and scripted conversation: the guild
// "Strażnicy Doliny" with the player as its founder, shown and managed
// through the guild window's requests; a party with two of the other players
// whose bars change on a timer; and a conversation with the guard Miron, a
// scripted window with a picture, labels and a field, that ends in a query
// box. The conversation opens a little after the player enters the game and
// again whenever the player walks up to Miron.
#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QTimer;

namespace testserver {

class TestServer;
class WorldServer;
struct ReceivedPacket;

struct WorldGuildMember {
  std::string name;
  int level = 1;
  std::string className;
  int rank = 1;
};

class WorldGuild : public QObject {
 public:
  WorldGuild(TestServer& server, const WorldServer& world, QObject* parent = nullptr);

  static constexpr const char* GuildName = "Strażnicy Doliny";  // UTF-8; sent in Windows-1250
  static constexpr const char* ConversationName = "Rozmowa";
  // What the conversation's background and picture are: pictures every
  // installation has.
  static constexpr const char* ConversationBackground = "\\GUI\\shop.png";
  static constexpr const char* ConversationPicture = "\\GUI\\kreski3.png";

  // A lively world (a play session's) puts the player into the guild and
  // the party on entering and opens the conversation after
  // `conversationDelayMs`; a quiet one (the tests' default) only answers
  // the requests.
  void setLively(bool lively, int conversationDelayMs);
  // The player is in the game.
  void enteredGame();
  // The party's bars change on this timer while the player is in the party; 0 stops them.
  void setPartyInterval(int ms);

  // The guild name and rank of a player in the player-data packet (a lively world's).
  void dress(const std::string& name, std::string& guild, std::string& rank) const;

  void sendGuild();
  void sendParty();
  void openConversation();
  // The player came to stand next to Miron: a lively world opens the conversation again once the walk has
  // settled (a client closes the window while its walk goes on), if `stillThere` holds then.
  void walkedUpToGuard(std::function<bool()> stillThere);

  const std::vector<WorldGuildMember>& members() const { return members_; }
  int treasury() const { return treasury_; }
  const std::string& notes() const { return notes_; }
  bool inParty() const { return inParty_; }
  // The answers the conversation got: the typed name and the query box's answer.
  const std::string& typedName() const { return typedName_; }
  const std::string& queryAnswer() const { return queryAnswer_; }

 private:
  void reset();
  void onMenuClick(const ReceivedPacket& p);
  void onQueryAnswer(const ReceivedPacket& p);
  void formParty();
  void leaveParty();
  void say(const std::string& utf8);
  void label(int index, const std::string& utf8, int x, int y, int size, int colour, int width, int height);
  WorldGuildMember* member(const std::string& name);
  std::string me() const;

  TestServer& server_;
  const WorldServer& world_;
  QTimer* partyTimer_ = nullptr;
  QTimer* conversationTimer_ = nullptr;
  std::function<bool()> stillThere_;  // set by a walk up to Miron; empty for the opening after entering
  bool lively_ = false;
  int conversationDelayMs_ = 0;
  std::vector<WorldGuildMember> members_;
  int treasury_ = 0;
  std::string notes_;  // Windows-1250, as the client sends it
  bool inParty_ = false;
  int partyTick_ = 0;
  std::string typedName_;
  std::string queryAnswer_;
};

}  // namespace testserver

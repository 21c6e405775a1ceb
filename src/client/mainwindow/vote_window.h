// The vote window "Wspomóż grę!": four buttons lead an embedded browser to
// the voting sites; once the browser has shown the landing page of every
// site the client sends "hotscript6", for which the server heals the
// character. A normal window of its own, not drawn into the game view.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QTimer;

namespace vote {

// What the window asks of its browser; the game's is a web view, tests put a
// fake in through browserFactory().
class VoteBrowser {
 public:
  virtual ~VoteBrowser() = default;
  virtual QWidget* widget() = 0;
  virtual void navigate(const std::string& address) = 0;
  // The address shown now, as the browser reports it.
  virtual std::string address() const = 0;
  // A page is still loading.
  virtual bool busy() const = 0;
  // Scrolls the page's document element to a vertical position.
  virtual void scrollDocumentTo(int y) = 0;
};

// Makes the browser inside the window; empty: a browser that shows nothing
// and stays on the empty address.
using BrowserFactory = std::function<std::unique_ptr<VoteBrowser>(QWidget* parent)>;
BrowserFactory& browserFactory();

// The web addresses the recognition compares with, from the settings.
struct VoteAddresses {
  std::array<std::string, 4> entry;    // votes 1 to 4
  std::array<std::string, 4> landing;  // votes 1 to 4
  std::string votePage3;
  std::string votePage4;
};
const VoteAddresses& voteAddresses();

struct VoteWindowState {
  // Vote recognised (1) or not (0). glosowanie1 belongs to vote 1,
  // glosowanie2 to vote 3, glosowanie3 to vote 2 and glosowanie4 to vote 4.
  int32_t glosowanie1 = 0;
  int32_t glosowanie2 = 0;
  int32_t glosowanie3 = 0;
  int32_t glosowanie4 = 0;
  bool operator==(const VoteWindowState&) const = default;
};

class Form1 : public QWidget {
 public:
  Form1();
  ~Form1() override;

  // The button of vote k (1 to 4): the browser goes to its entry page and shows.
  void voteButton(int k);
  // The 300 ms recognition (Timer1glosowanie).
  void Timer1glosowanie_Timer();

  VoteBrowser* browser() { return WebBrowser1.get(); }
  bool browserShown() const;
  bool coverShown() const;
  // Whether "Głos k uznany!" shows, for vote k (1 to 4).
  bool confirmationShown(int k) const;

 private:
  std::unique_ptr<VoteBrowser> WebBrowser1;
  QWidget* Picture1 = nullptr;
  std::array<QLabel*, 4> confirmations{};  // "Głos 1 uznany!" to "Głos 4 uznany!"
  QTimer* timer = nullptr;
};

extern VoteWindowState voteWindow;
// The window, made on first use and kept: hiding it keeps the votes.
Form1& form();
bool loaded();
// Shown, centred when it first opens.
void Show();
// The votes back to none, the window closed.
void ClearVoteWindow();

}  // namespace vote

inline int32_t& glosowanie1 = vote::voteWindow.glosowanie1;
inline int32_t& glosowanie2 = vote::voteWindow.glosowanie2;
inline int32_t& glosowanie3 = vote::voteWindow.glosowanie3;
inline int32_t& glosowanie4 = vote::voteWindow.glosowanie4;

/*
 * Runs the vote window: Show makes the form on first use, a button sends the browser to an entry
 * page, and a repeating timer compares the browser's address with the configured ones. A match
 * sets a flag in voteWindow, which lives outside the form, and the flags bring up the confirmation
 * labels. When all four are set, the timer sends the script packet, clears the flags and hides the
 * form. ClearVoteWindow drops both the flags and the form.
 */
#include "mainwindow/vote_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "net/item_packets.h"
#include "platform/codepage.h"
#include "tarvolis_settings.h"

namespace vote {

VoteWindowState voteWindow;

namespace {

constexpr int TickMs = 300;
// A position beyond the end of an ordinary page; a web view stops at the end, so the page's height
// need not be known.
constexpr int PageBottom = 50000;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Without a web view the window still works: nothing loads, nothing is recognised.
class NoBrowser : public VoteBrowser {
 public:
  // The Qt parent owns the view and deletes it, so this class keeps a plain pointer and must not
  // delete it.
  explicit NoBrowser(QWidget* parent) : view_(new QWidget(parent)) {}
  QWidget* widget() override { return view_; }
  void navigate(const std::string&) override {}
  std::string address() const override { return {}; }
  bool busy() const override { return false; }
  void scrollDocumentTo(int) override {}

 private:
  QWidget* view_;
};

std::unique_ptr<Form1>& formSlot() {
  static std::unique_ptr<Form1> f;
  return f;
}

bool firstShow = true;

}  // namespace

// Returns a reference so that the factory can be replaced. Form1's constructor reads it once, so a
// new factory only affects a form made afterwards.
BrowserFactory& browserFactory() {
  static BrowserFactory f;
  return f;
}

// The settings are copied on the first call and the same copy is returned from then on.
const VoteAddresses& voteAddresses() {
  static const VoteAddresses a{{settings::VoteEntryPages[0], settings::VoteEntryPages[1], settings::VoteEntryPages[2],
                                settings::VoteEntryPages[3]},
                               {settings::VoteLandingPages[0], settings::VoteLandingPages[1],
                                settings::VoteLandingPages[2], settings::VoteLandingPages[3]},
                               settings::VotePage3,
                               settings::VotePage4};
  return a;
}

Form1::Form1() {
  setWindowTitle(u("Wspomóż grę!"));
  // The children are placed by absolute coordinates with no layout, so the size has to stay fixed.
  setFixedSize(642, 450);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  auto* Label1 = new QLabel(u("Jeśli podoba Ci się gra Tarvolis to możesz jej pomóc głosując na poniższe TopListy. "
                              "Dzięki temu gra będzie miała większą popularność. Głosować można co godzinę."),
                            this);
  Label1->setStyleSheet("color: white; font-family: Arial; font-size: 9.75pt;");
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  Label1->setGeometry(8, 8, 626, 50);
  auto* Label2 =
      new QLabel(u("W zamian za zagłosowanie na wszystkie TopListy Twoja postać zostanie całkowicie uleczona!"), this);
  Label2->setStyleSheet("color: #80ff80; font-weight: bold;");
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setWordWrap(true);
  Label2->setGeometry(8, 60, 626, 30);

  // Left to right: Command1, Command3, Command2, Command4, for votes 1 to 4.
  static constexpr int ButtonX[4] = {96, 208, 328, 448};
  // Vote 2, for example, takes ButtonX[1] = 208: its button sits at y 120 and its hidden label at
  // y 98, 18 high, ending just above it. The lambda captures k by value, since the loop variable
  // is gone when the click comes.
  for (int k = 1; k <= 4; ++k) {
    auto* b = new QPushButton(u("Zagłosuj ") + QString::number(k), this);
    b->setStyleSheet("font-family: Arial; font-size: 8.25pt; font-weight: bold;");
    b->setGeometry(ButtonX[k - 1], 120, 89, 25);
    QObject::connect(b, &QPushButton::clicked, this, [this, k] { voteButton(k); });
    auto* c = new QLabel(u("Głos ") + QString::number(k) + u(" uznany!"), this);
    c->setStyleSheet("background: #00c000; color: black;");
    c->setAlignment(Qt::AlignCenter);
    c->setGeometry(ButtonX[k - 1], 98, 89, 18);
    c->hide();
    confirmations[static_cast<size_t>(k - 1)] = c;
  }

  // Both an empty factory and one that returns null end in NoBrowser. WebBrowser1 is therefore
  // never null, which the other methods rely on when they use it unchecked.
  const BrowserFactory& make = browserFactory();
  WebBrowser1 = make ? make(this) : nullptr;
  if (!WebBrowser1) WebBrowser1 = std::make_unique<NoBrowser>(this);
  WebBrowser1->widget()->setGeometry(0, 151, 641, 298);
  WebBrowser1->widget()->hide();
  Picture1 = new QWidget(this);
  Picture1->setAutoFillBackground(true);
  Picture1->setPalette(pal);
  Picture1->setGeometry(0, 151, 641, 298);
  // The cover fills the same rectangle as the browser and must lie above it to hide it.
  Picture1->raise();

  // Ticks go on for as long as the form exists, also while it is hidden.
  timer = new QTimer(this);
  timer->setInterval(TickMs);
  QObject::connect(timer, &QTimer::timeout, this, [this] { Timer1glosowanie_Timer(); });
  timer->start();
}

Form1::~Form1() = default;

// Showing the browser does not uncover it: Picture1 stays on top until a tick finds an address
// that may be seen.
void Form1::voteButton(int k) {
  if (k < 1 || k > 4) return;
  WebBrowser1->navigate(voteAddresses().entry[static_cast<size_t>(k - 1)]);
  WebBrowser1->widget()->show();
}

void Form1::Timer1glosowanie_Timer() {
  const VoteAddresses& v = voteAddresses();
  const std::string a = WebBrowser1->address();
  // The browser may be seen only on the entry pages and the two vote pages.
  const bool seen =
      a == v.entry[0] || a == v.entry[1] || a == v.entry[2] || a == v.entry[3] || a == v.votePage3 || a == v.votePage4;
  Picture1->setVisible(!seen);
  // Addresses must match exactly. A flag stays 1 after the browser moves on, so the four votes can
  // be made one after another and in any order.
  if (a == v.landing[0]) {
    WebBrowser1->scrollDocumentTo(PageBottom);
    glosowanie1 = 1;
  }
  if (a == v.landing[2]) glosowanie2 = 1;
  if (a == v.votePage3) WebBrowser1->scrollDocumentTo(PageBottom);
  // The flag numbers follow the buttons' names, the arrays the vote numbers. Vote 2's page,
  // landing[1], sets glosowanie3, which shows confirmations[1], the label for vote 2.
  if (a == v.landing[1]) glosowanie3 = 1;
  if (a == v.landing[3]) glosowanie4 = 1;
  if (glosowanie1 == 1) confirmations[0]->show();
  if (glosowanie2 == 1) confirmations[2]->show();
  // Only this label waits for the page to finish loading; the flag itself counts at once in the
  // test below.
  if (glosowanie3 == 1 && !WebBrowser1->busy()) confirmations[1]->show();
  if (glosowanie4 == 1) confirmations[3]->show();
  if (glosowanie1 == 1 && glosowanie2 == 1 && glosowanie3 == 1 && glosowanie4 == 1) {
    // Cleared before the packet goes out, so the next tick does not find four set flags and send
    // it again.
    voteWindow = {};
    for (QLabel* c : confirmations) c->hide();
    SendHotScript6();
    WebBrowser1->navigate("");
    WebBrowser1->widget()->hide();
    hide();
  }
}

// isHidden tells whether the child itself was hidden, so the answer does not turn false merely
// because the whole form is hidden.
bool Form1::browserShown() const { return !WebBrowser1->widget()->isHidden(); }
bool Form1::coverShown() const { return !Picture1->isHidden(); }
bool Form1::confirmationShown(int k) const {
  return k >= 1 && k <= 4 && !confirmations[static_cast<size_t>(k - 1)]->isHidden();
}

// A newly made form sets firstShow again, so a window recreated after ClearVoteWindow is centred
// like the first one.
Form1& form() {
  std::unique_ptr<Form1>& f = formSlot();
  if (!f) {
    f = std::make_unique<Form1>();
    firstShow = true;
  }
  return *f;
}

// Looks into the slot without calling form(), which would create the window just by asking.
bool loaded() { return formSlot() != nullptr; }

void Show() {
  Form1& f = form();
  if (firstShow) {
    // Cleared even when there is no primary screen. Later calls leave the window where the player
    // moved it.
    firstShow = false;
    if (const QScreen* s = QGuiApplication::primaryScreen())
      f.move(s->availableGeometry().center() - QPoint(f.width() / 2, f.height() / 2));
  }
  f.show();
  f.raise();
  f.activateWindow();
}

// Deleting the form also deletes its child timer, so no later tick can set a flag again.
void ClearVoteWindow() {
  voteWindow = {};
  formSlot().reset();
}

}  // namespace vote

/*
 * Shows the rules for quest writers with a status text, and reveals the buttons that lead into the
 * quest editor. ShowPermission takes the server's state, text and kind and sets the label and
 * buttons of the one window that form() makes. Both buttons end in Command1_Click, which shows the
 * editor and hides this window. Closing takes the window out of instance and deletes it later.
 */
#include "quest/frmPrzedQuestem.h"

#include <QCloseEvent>
#include <QScrollBar>

#include "platform/codepage.h"
#include "platform/kept_windows.h"
#include "platform/window_place.h"
#include "quest/frmQuestEdytor.h"

namespace frmPrzedQuestem {

namespace {

// Must stay in step with the constructor: a control that other code starts to change has to be put
// back here too, or its old value would remain.
void putBackAsMade(Window& w);
platform::KeptWindow<Window> instance(&putBackAsMade);

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The guidelines, one paragraph a line, with their two bold words.
constexpr const char* GuideText =
    "<div style=\"font-family: Arial; font-size: 10pt;\">"
    "<p>Witamy w edytorze zadań do <b>Tarvolis</b>.</p>"
    "<p>Przed tworzeniem zadania powinieneś zapoznać się z <b>zaleceniami</b>:</p>"
    "<p></p>"
    "<p>1) Wysłane zadanie będzie sprawdzone przez administratora przed dodaniem go do gry.</p>"
    "<p>2) W zadaniach nie można używać wyrazów wulgarnych.</p>"
    "<p>3) Staraj się śledzić zadania dodane już wcześniej do gry i tworzyć zadania nie będące z nimi w konflikcie "
    "fabularnym.</p>"
    "<p>4) Przed wysłaniem zadania sprawdź czy nie posiada on błędów. Błędne zadania mogą zostać odrzucone.</p>"
    "<p>5) Większe prawdopodobieństwo akceptacji zadania przez administratora jest wtedy, gdy zadanie posiada np. "
    "ciekawe lub humorystyczne dialogi.</p>"
    "<p>6) Staraj się robić zadania zbudowane z kilku etapów. Zadania mało rozbudowane będą odrzucane.</p>"
    "<p>7) Staraj się przydzielać rozsądne nagrody.</p>"
    "<p>8) Można wysłać tylko jedno zadanie.Stworzenie kolejnego będzie dopiero możliwe po akceptacji lub "
    "odrzuceniu poprzedniego zadania przez administratora.</p></div>";

void status(const char* utf8) { instance->Label1->setText(u(utf8)); }

// What the constructor left in the controls that change: the guide, which
// only reads, scrolled to its top with nothing chosen in it.
void putBackAsMade(Window& w) {
  // Moving the cursor together with its anchor is what drops a selection.
  w.RichTextBox1->moveCursor(QTextCursor::Start);
  w.RichTextBox1->verticalScrollBar()->setValue(0);
  w.RichTextBox1->horizontalScrollBar()->setValue(0);
  w.Label1->clear();
  w.Command1->hide();
  w.Command2->hide();
  platform::centreOnScreen(w);
}

}  // namespace

Window::Window() {
  setWindowTitle(u("Edytor Zadań"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(435, 494);
  RichTextBox1 = new QTextBrowser(this);
  RichTextBox1->setGeometry(8, 8, 419, 360);
  RichTextBox1->setHtml(u(GuideText));
  Label1 = new QLabel(this);
  Label1->setGeometry(8, 376, 419, 40);
  // The server's own text: shown as it came, never as markup.
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFrameShape(QFrame::Box);
  QFont bold(QStringLiteral("MS Sans Serif"));
  bold.setPointSizeF(8.25);
  bold.setBold(true);
  Label1->setFont(bold);
  Label1->setStyleSheet(QStringLiteral("color: black;"));
  Command2 = new QPushButton(u("Guzik admina (wejscie)"), this);
  Command2->setGeometry(8, 422, 419, 17);
  Command1 = new QPushButton(u("Otwórz edytor zadań"), this);
  Command1->setGeometry(8, 444, 419, 41);
  // Hidden explicitly, because child widgets otherwise appear with the first show of their parent.
  Command1->hide();
  Command2->hide();
  connect(Command1, &QPushButton::clicked, this, [] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [] { Command2_Click(); });
  platform::centreOnScreen(*this);
}

void Window::closeEvent(QCloseEvent* event) {
  // Destroyed: the next "pozwolnaquest" makes it anew.
  event->ignore();
  // Taken out of instance first, so loaded() is false at once. The deletion waits for the event
  // loop, because this code still runs inside the window's own event.
  Window* w = instance.release();
  if (!w) return;
  w->hide();
  w->deleteLater();
}

Window& form() { return instance.make(); }

bool loaded() { return instance != nullptr; }

// State 1 outranks the kind: with questState 1 and kind 1 the waiting text is shown and the editor
// button stays hidden. When no case matches, the label keeps the text it had.
void ShowPermission(int32_t questState, const std::string& message, int32_t kind) {
  Window& w = form();
  w.Command2->hide();
  w.Command1->hide();
  // Decided before the state is looked at, so the administrator gets this button while a quest
  // waits, too.
  if (frmQuestEdytor::IsQuestAdmin()) w.Command2->show();
  w.show();
  w.raise();
  if (questState == 1) {
    status("Twoje zadanie teraz oczekuje na akceptację administratora.");
    return;
  }
  if (kind == 1 || kind == 2) {
    w.Label1->setText(platform::toUnicode(message));
    w.Command1->show();
  }
  if (kind == 3) {
    w.Label1->setText(platform::toUnicode(message));
    w.Command1->hide();
  }
  // The three must match together; message is compared with the text "0", not as a number.
  if (questState == 0 && message == "0" && kind == 0) {
    status("Możesz zacząć teraz tworzyć pierwsze zadanie do gry.");
    w.Command1->show();
  }
}

void Command1_Click() {
  frmQuestEdytor::Show();
  if (instance) instance->hide();
}

void Command2_Click() { Command1_Click(); }

void clearState() { instance.reset(); }

}  // namespace frmPrzedQuestem

/*
 * Builds the updater window and takes it through its stages: fetch the list, compare local files
 * by MD5, download those that differ one after another, put them in place and start the game.
 * Timers and DL1's signals carry control: DL1_Completed hands the list to CheckUpdateList,
 * cmdNext_Click starts DownloadUpdates, and for a file DL1_Completed, tmrCopyFileandResume and
 * tmrNextUpdate follow in turn. WizardState tells the shared handlers the stage: 1 list, 2 files,
 * 3 finished. Message boxes and processEvents can end the program in the middle of a handler,
 * which is why ended_ is tested so often.
 */
#include "updater/frmMain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <system_error>
#include <vector>

#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/processes.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "updater/DL.h"
#include "updater/MD5Hash.h"
#include "updater/XP_ProgressBar.h"
#include "updater/frmProcesses.h"
#include "updater/modExtendMenu.h"
#include "updater/ucHorizontal3DLine.h"
#include "updater/ucWaitSpinner.h"
#include "updater/update_list.h"

namespace fs = std::filesystem;

namespace {

const std::string CRLF = "\r\n";
constexpr const char* ListFileName = "~update.tmp";
constexpr const char* SideSuffix = ".update.data";
constexpr const char* ProgramTitle = "Quorvane";
constexpr platform::ColorRef BarDesignColour = 6956042;
constexpr platform::ColorRef BarColour = 2871848;
// Refused rows named in the one report; the rest are counted.
constexpr int RefusedShown = 20;
// The list step lets pending events be handled after this many rows, or
// sooner when the rows since the last time took this long.
constexpr int RowsBetweenEvents = 64;
constexpr int MsBetweenEvents = 20;

void setText(QLabel* label, const std::string& text) { label->setText(platform::toUnicode(text)); }
std::string textOf(const QLabel* label) { return platform::fromUnicode(label->text()); }

QLabel* makeLabel(QWidget* parent, const char* name, int x, int y, int w, int h, bool wrap) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(x, y, w, h);
  // Texts of the update list are shown as they are, never as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wrap);
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

QWidget* makePanel(QWidget* parent, const char* name, const QColor& colour) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  // The pages lie on the same spot, so a change of page hides one panel and shows another.
  panel->setGeometry(8, 64, 393, 134);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, colour);
  panel->setPalette(palette);
  return panel;
}

QTimer* makeTimer(QObject* parent, int interval, bool enabled) {
  // A QTimer repeats by default, so a step that is to run once per start must stop its own timer.
  auto* timer = new QTimer(parent);
  timer->setInterval(interval);
  if (enabled) timer->start();
  return timer;
}

QFont dialogFont(bool bold) {
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  font.setBold(bold);
  return font;
}

XP_ProgressBar* makeBar(QWidget* parent, const char* name, int scrolling) {
  auto* bar = new XP_ProgressBar(QSize(361, 17), parent);
  bar->setObjectName(name);
  bar->setGeometry(16, 51, 361, 17);
  bar->setFont(std::make_shared<QFont>(dialogFont(false)));
  bar->setBrushStyle(0);
  bar->setColor(BarDesignColour);
  bar->setScrolling(scrolling);
  return bar;
}

ucWaitSpinner* makeSpinner(QWidget* parent, const char* name) {
  auto* spinner = new ucWaitSpinner(parent);
  spinner->setObjectName(name);
  spinner->setGeometry(16, 72, 16, 16);
  spinner->setBackColor(16777215);
  return spinner;
}

// The header picture: a green arrow pointing down into a tray.
QPixmap updatePicture() {
  QPixmap picture(64, 64);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 210, 43));
  const QPointF arrow[] = {{26, 14}, {38, 14}, {38, 32}, {46, 32}, {32, 46}, {18, 32}, {26, 32}};
  painter.drawPolygon(arrow, 7);
  painter.setBrush(QColor(10, 36, 106));
  painter.drawRect(14, 50, 36, 4);
  return picture;
}

std::int32_t percentOf(std::int32_t bytes, std::int32_t total) {
  // Whole percent, halves to even, in 64 bits so no size overflows.
  const std::int64_t scaled = static_cast<std::int64_t>(bytes) * 100;
  std::int64_t quotient = scaled / total;
  const std::int64_t twice = (scaled % total) * 2;
  // 3 of 200 bytes is 1.5 per cent: quotient 1, twice the remainder equals the total, and the odd
  // 1 goes up to 2. 1 of 200 is 0.5 and stays 0. total must not be 0.
  if (twice > total || (twice == total && (quotient & 1))) ++quotient;
  return static_cast<std::int32_t>(quotient);
}

// A location as a box may show it: no control characters.
std::string printable(std::string text) {
  // The cast matters where char is signed: letters above 0x7F would be negative there, pass the
  // test for less than 0x20 and turn into question marks.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return text;
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent) {
  setObjectName("frmMain");
  setWindowTitle(platform::toUnicode("Aktualizacja Tarvolis"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(408, 241);
  setWindowIcon(QIcon(updatePicture()));

  shpBACK = new QWidget(this);
  shpBACK->setObjectName("shpBACK");
  shpBACK->setGeometry(0, 0, 425, 57);
  shpBACK->setAutoFillBackground(true);
  QPalette band = shpBACK->palette();
  band.setColor(QPalette::Window, Qt::white);
  shpBACK->setPalette(band);

  lblInfo[0] = makeLabel(this, "lblInfo(0)", 8, 10, 217, 17, false);
  lblInfo[0]->setFont(dialogFont(true));
  setText(lblInfo[0], "Automatyczna aktualizacja gry.");
  lblUpdateStatus = makeLabel(this, "lblUpdateStatus", 8, 27, 345, 17, false);
  imgUpdate = new QLabel(this);
  imgUpdate->setObjectName("imgUpdate");
  imgUpdate->setGeometry(336, -8, 64, 64);
  imgUpdate->setPixmap(updatePicture());
  ucHorizontal3DLine1 = new ucHorizontal3DLine(this);
  ucHorizontal3DLine1->setObjectName("ucHorizontal3DLine1");
  ucHorizontal3DLine1->setGeometry(0, 56, 441, 2);

  picLoading = makePanel(this, "picLoading", Qt::white);
  pbLoad = makeBar(picLoading, "pbLoad", 2);
  ucFfWait = makeSpinner(picLoading, "ucFfWait");
  lblInfo[1] = makeLabel(picLoading, "lblInfo(1)", 40, 72, 329, 41, true);
  setText(lblInfo[1], platform::cp("Sprawdzam dostępne aktualizacje..."));
  DL1 = new DL(picLoading);
  DL1->setObjectName("DL1");
  DL1->move(0, 0);
  DL1->hide();
  // Enabled from the start: its first tick, about a second later, sets off the whole update once
  // the event loop runs.
  tmrDownloadUpdates = makeTimer(picLoading, 1000, true);
  tmrSearchPBAR = makeTimer(picLoading, 10, false);

  picUpdate = makePanel(this, "picUpdate", Qt::white);
  picUpdate->hide();
  pbUpdate = makeBar(picUpdate, "pbUpdate", 4);
  // A position below 0 gives the gradient of this style a negative length, so no fill is drawn; at
  // 0 it would still draw one line.
  pbUpdate->setValue(-1);
  ucFfUpdate = makeSpinner(picUpdate, "ucFfUpdate");
  lblInfo[2] = makeLabel(picUpdate, "lblInfo(2)", 40, 72, 329, 49, true);
  setText(lblInfo[2], "Sprawdzanie aktualizacji...");
  tmrNextUpdate = makeTimer(picUpdate, 100, false);
  tmrCopyFileandResume = makeTimer(picUpdate, 100, false);

  picFinished = makePanel(this, "picFinished", palette().color(QPalette::Window));
  picFinished->hide();
  lblInfo[3] = makeLabel(picFinished, "lblInfo(3)", 8, 8, 377, 17, false);
  lblInfo[3]->setFont(dialogFont(true));
  setText(lblInfo[3], platform::cp("Zakończono!"));
  lblUpdateMessage = makeLabel(picFinished, "lblUpdateMessage", 8, 32, 361, 169, true);

  Aktualizacja = makeLabel(this, "Aktualizacja", 8, 64, 393, 129, true);
  Aktualizacja->hide();

  // Serves as the work list while hidden: a check mark means the file is still to be fetched, and
  // the data roles of a row hold its address and its resolved path.
  lvData = new QTreeWidget(this);
  lvData->setObjectName("lvData");
  lvData->setGeometry(8, 64, 393, 137);
  lvData->setRootIsDecorated(false);
  lvData->setHeaderLabels({"Update", "Description", "File Path", "File Name"});
  lvData->hide();

  ucHorizontal3DLine2 = new ucHorizontal3DLine(this);
  ucHorizontal3DLine2->setObjectName("ucHorizontal3DLine2");
  ucHorizontal3DLine2->setGeometry(0, 200, 409, 2);

  auto makeButton = [this](const char* name, const std::string& caption, int x, int w) {
    auto* button = new QPushButton(platform::toUnicode(caption), this);
    button->setObjectName(name);
    button->setGeometry(x, 208, w, 25);
    return button;
  };
  cmdBack = makeButton("cmdBack", platform::cp("<< Wróć"), 152, 65);
  cmdBack->setEnabled(false);
  cmdBack->hide();
  cmdNext = makeButton("cmdNext", "Dalej >>", 224, 81);
  cmdNext->setEnabled(false);
  cmdCancel = makeButton("cmdCancel", "Anuluj", 312, 81);

  connect(tmrDownloadUpdates, &QTimer::timeout, this, &frmMain::tmrDownloadUpdates_Timer);
  connect(tmrSearchPBAR, &QTimer::timeout, this, &frmMain::tmrSearchPBAR_Timer);
  connect(tmrNextUpdate, &QTimer::timeout, this, &frmMain::tmrNextUpdate_Timer);
  connect(tmrCopyFileandResume, &QTimer::timeout, this, &frmMain::tmrCopyFileandResume_Timer);
  connect(cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmMain::cmdCancel_Click);
  connect(DL1, &DL::Progress, this, &frmMain::DL1_Progress);
  connect(DL1, &DL::Completed, this, &frmMain::DL1_Completed);

  // exit asks the event loop to stop and returns, so the handler that called endNow still runs to
  // its end.
  endProgram = [] { QCoreApplication::exit(0); };
  Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::Form_Load() {
  if (AddSystemMenuItem("Tarvolis", this, 5, 1)) HookSystemMenu(this);
  pbLoad->setColor(BarColour);
  pbUpdate->setColor(BarColour);
  MarqueeValue = 1;
  tmrSearchPBAR->start();
  setText(lblUpdateStatus, platform::cp("Pobieram listę aktualizacji..."));
  ucFfWait->PlayWait();
  std::error_code ec;
  // A failed download also ends in DL1_Completed, just without a file. A list left by an earlier
  // run would then be read as if it had just arrived.
  fs::remove(platform::programPath(ListFileName), ec);
}

void frmMain::Form_Unload() {
  // endNow may have run before the close event comes, and the program must not be ended twice.
  if (ended_) return;
  UnhookSystemMenu(this);
  endNow();
}

void frmMain::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void frmMain::endNow() {
  // Set before the rest, because signals already queued can still arrive after the timers stop;
  // the DL1 handlers return when they see it.
  ended_ = true;
  for (QTimer* timer : {tmrDownloadUpdates, tmrSearchPBAR, tmrNextUpdate, tmrCopyFileandResume}) timer->stop();
  hide();
  if (endProgram) endProgram();
}

void frmMain::tmrDownloadUpdates_Timer() {
  if (ended_) return;
  tmrDownloadUpdates->stop();
  // Has to be set before the download, so that DL1's signals are taken as those of the list.
  WizardState = 1;
  const std::string address = updater::updateListAddress();
  // A host that breaks the address rules cannot be reached: that is the
  // "server not found" outcome, reached as a failed download would be.
  if (!updater::isAllowedAddress(address)) {
    // Runs from the event loop after this handler has returned; with the window as context, the
    // call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { DL1_Completed(0, "Id"); });
    return;
  }
  DL1->Download(address, platform::programPath(ListFileName));
}

void frmMain::tmrSearchPBAR_Timer() {
  // Shows that work goes on, not how far it is: the count climbs to the bar's Max and jumps back
  // to Min, whatever has been downloaded.
  MarqueeValue += 1;
  if (MarqueeValue > pbLoad->Max()) MarqueeValue = pbLoad->Min();
  pbLoad->setValue(MarqueeValue);
}

void frmMain::DL1_Progress(std::int32_t DownLoadedBytes, std::int32_t TotalBytes, const std::string&) {
  if (ended_ || DownLoadedBytes <= 0) return;
  const std::string line = "Pobrano: " + std::to_string(DownLoadedBytes) + " z " + std::to_string(TotalBytes) + ".";
  if (WizardState == 1) {
    setText(lblInfo[1], "Pobieram pliki..." + CRLF + line);
    return;
  }
  // An unknown size leaves the bar where it is.
  if (TotalBytes > 0) pbUpdate->setValue(percentOf(DownLoadedBytes, TotalBytes));
  setText(lblInfo[2], "Pobieram pliki... " + std::to_string(FileNumber) + " z " + std::to_string(FilesTotal) +
                          platform::cp(" plików.") + CRLF + line);
}

void frmMain::DL1_Completed(std::int32_t, const std::string&) {
  if (ended_) return;
  if (WizardState == 1) {
    CheckUpdateList();
    return;
  }
  // A file is taken when one is awaited; a signal outside the file stage or without a running
  // download is ignored.
  if (WizardState != 2 || !Downloading) return;
  // Nothing is ended or replaced for a file that is not exactly the listed one.
  const fs::path side = fs::path(CurrentFile.string() + SideSuffix);
  bool verified = false;
  std::error_code ec;
  // HashFile returns empty text for a missing file, which would equal an empty digest. Testing the
  // digest's form and the file first keeps such a pair from passing as verified.
  if (updater::isWellFormedDigest(CurrentDigest) && fs::is_regular_file(side, ec)) {
    try {
      if (!Hash) Hash = std::make_unique<MD5Hash>();
      verified = platform::equalsNoCase(Hash->HashFile(side), CurrentDigest);
    } catch (const MD5HashError&) {
    }
  }
  if (!verified) {
    fs::remove(side, ec);
    // Makes the copy step skip the replacement, report the error and go on to the next file.
    CurrentFileRejected = true;
    tmrCopyFileandResume->start();
    return;
  }
  Tag = CurrentProcessName;
  // Emptied for each new file, since the copy step starts the program when it finds
  // KillProcessMark here, and a mark left by the previous file would start this one too.
  lvDataTag.clear();
  if (!Tag.empty()) frmProcesses::Load(Tag, lvDataTag);
  tmrCopyFileandResume->start();
}

// Takes one of four ways out. A count of "0" starts the game, a missing or invalid count shows the
// page for an unreachable server, rows that differ leave the window waiting for the next button,
// and a list without such rows starts the game.
void frmMain::CheckUpdateList() {
  const fs::path listFile = platform::programPath(ListFileName);
  std::error_code ec;
  // Read once: a look-up of its own for every value would read and split the
  // whole file again, five times a row.
  const platform::ProfileFile list(listFile);
  const std::string countText = list.value("List", "Count");
  const auto count = updater::parseUpdateCount(countText);

  // Sets state 3, in which the next button starts the game, even when the server was not found.
  // The message text is set by the caller.
  auto finishedPage = [this](const char* caption, const char* status) {
    cmdNext->setEnabled(true);
    cmdCancel->setEnabled(false);
    cmdNext->setText(caption);
    WizardState = 3;
    picUpdate->hide();
    picLoading->hide();
    picFinished->show();
    setText(lblUpdateStatus, platform::cp(status));
    setText(lblInfo[3], "Brak aktualizacji.");
  };

  // Compared as text ahead of the parsed count, so an answer of no updates cannot be mistaken for
  // a list that failed to arrive.
  if (countText == "0") {
    setText(lblUpdateMessage, "Nie znaleziono " + platform::cp("żadnych aktualizacji.") + CRLF +
                                  platform::cp("Wygląda na to, że masz najnowszą wersję gry.") + CRLF);
    finishedPage("Uruchom!", "Posiadasz aktualną wersję gry.");
    fs::remove(listFile, ec);
    RunGame();
    return;
  }
  if (!count) {
    setText(lblUpdateMessage, platform::cp("Nie można połączyć się z serwerem aktualizacji.") + CRLF +
                                  platform::cp("Być może serwer jest tymczasowo niedostępny.") + CRLF + CRLF +
                                  platform::cp("Upewnij się także czy komputer jest podłączony do internetu.") + CRLF +
                                  CRLF);
    finishedPage("Finish!", "Serwer aktualizacji nie został znaleziony.");
    fs::remove(listFile, ec);
    return;
  }

  const platform::ProfileFile::Section& names = list.section("UpdateNAME");
  const platform::ProfileFile::Section& digests = list.section("UpdateDESCRIPTION");
  const platform::ProfileFile::Section& locations = list.section("UpdateLOCATION");
  const platform::ProfileFile::Section& addresses = list.section("UpdateADDRESS");
  const platform::ProfileFile::Section& processes = list.section("ProcessName");
  updater::LocationResolver resolver;
  // The rows go into the table together once made: one insertion, not one
  // for each row with the view told of every field.
  QList<QTreeWidgetItem*> rows;
  rows.reserve(*count);
  bool marked = false;
  std::vector<std::string> refused;
  QElapsedTimer sinceEvents;
  sinceEvents.start();
  for (int i = 1; i <= *count; ++i) {
    // A long list keeps the window drawn and "Anuluj" answered.
    if (i % RowsBetweenEvents == 0 || sinceEvents.elapsed() >= MsBetweenEvents) {
      QCoreApplication::processEvents();
      sinceEvents.restart();
      if (ended_) {
        // The rows made so far belong to nobody yet; the table takes them over and deletes them
        // with itself.
        lvData->addTopLevelItems(rows);
        fs::remove(listFile, ec);
        return;
      }
    }
    const std::string key = "C:" + std::to_string(i);
    const std::string name = names.value(key);
    const std::string digest = digests.value(key);
    const std::string location = locations.value(key);
    const std::string address = addresses.value(key);
    const std::string process = processes.value(key);
    auto* row = new QTreeWidgetItem;
    // Kept even when the row is refused below. A refused row stays unchecked and gets no resolved
    // path, so DownloadUpdates passes over it.
    rows.push_back(row);
    row->setText(ColUpdate, platform::toUnicode(name));
    // The column names do not match the contents: the description column carries the digest and
    // the file name column the process name, and DownloadUpdates reads them back as such.
    row->setText(ColDescription, platform::toUnicode(digest));
    row->setText(ColFilePath, platform::toUnicode(location));
    row->setText(ColFileName, platform::toUnicode(process));
    row->setData(ColUpdate, RowTagRole, platform::toUnicode(address));
    row->setCheckState(ColUpdate, Qt::Unchecked);

    const auto file = resolver.resolve(location);
    if (!file || !updater::isAllowedAddress(address)) {
      // A row with neither is still named, by its number.
      refused.push_back(!location.empty() ? location
                        : !name.empty()   ? name
                                          : "(pusty wiersz " + std::to_string(i) + ")");
      continue;
    }
    row->setData(ColUpdate, RowFileRole, QString::fromStdString(file->string()));
    std::string local;
    bool hashed = false;
    try {
      if (!Hash) Hash = std::make_unique<MD5Hash>();
      // A missing file gives empty text without an exception, so it differs from a listed digest
      // and is marked. When the list gives an empty digest, the missing file counts as equal and
      // is left alone.
      local = Hash->HashFile(*file);
      hashed = true;
    } catch (const MD5HashError&) {
    }
    // No digest for an unreadable file: it differs from any non-empty one.
    if ((hashed && local != digest) || (!hashed && !digest.empty())) {
      row->setCheckState(ColUpdate, Qt::Checked);
      marked = true;
    }
  }
  lvData->addTopLevelItems(rows);
  // Put into the label now, because the list file is deleted next and FinishUpdate needs the text
  // at the end.
  setText(lblUpdateMessage, list.value("UpdateMessage", "Message"));
  fs::remove(listFile, ec);
  ucFfWait->StopWait();
  picLoading->hide();
  cmdNext->setEnabled(true);

  if (!refused.empty()) {
    std::string text = platform::cp(
                           "Pominięto pliki z listy aktualizacji, których położenie wychodzi poza folder gry lub "
                           "których adres jest niedozwolony:") +
                       CRLF;
    for (size_t i = 0; i < refused.size() && i < static_cast<size_t>(RefusedShown); ++i)
      text += printable(refused[i]) + CRLF;
    if (refused.size() > static_cast<size_t>(RefusedShown))
      text += "... (" + std::to_string(refused.size() - RefusedShown) + " " + platform::cp("więcej") + ")" + CRLF;
    platform::messageBox(text, platform::cp("Błąd aktualizacji"), platform::MbOkOnly | platform::MbExclamation, this);
    if (ended_) return;
  }

  // WizardState is still 1 here, so the next button will start the downloads.
  if (marked) {
    setText(lblUpdateStatus, platform::cp("Świetnie! Dostępna jest nowa aktualizacja gry!"));
    Aktualizacja->show();
    setText(Aktualizacja,
            platform::cp("Nowa wersja gry jest już gotowa do automatycznego pobrania!") + CRLF + CRLF +
                platform::cp("Jeśli jesteś gotów, aby pobrać najświeższe wersje plików gry naciśnij przycisk "
                             "'Dalej'."));
    return;
  }
  RunGame();
}

// Gives the number of files not yet started, since DownloadUpdates clears a mark when it begins
// that download.
int frmMain::markedRows() const {
  int marked = 0;
  for (int i = 0; i < lvData->topLevelItemCount(); ++i)
    if (lvData->topLevelItem(i)->checkState(ColUpdate) == Qt::Checked) ++marked;
  return marked;
}

void frmMain::cmdNext_Click() {
  if (ended_) return;
  if (WizardState == 1) {
    WizardState = 2;
    ucFfUpdate->PlayWait();
    lvData->hide();
    picLoading->hide();
    Aktualizacja->hide();
    picUpdate->show();
    cmdNext->setEnabled(false);
    FileNumber = 0;
    PendingCount = 0;
    // Counted before DownloadUpdates runs, because that call removes the first mark.
    FilesTotal = static_cast<std::int16_t>(markedRows());
    setText(lblUpdateStatus, "Pobieram aktualizacje...");
    DownloadUpdates();
  } else if (WizardState == 3) {
    RunGame();
  }
}

// Starts the first marked row; Downloading then holds back the others until the copy step clears
// it. tmrNextUpdate_Timer calls this again for the next file, so the files are fetched one after
// another.
void frmMain::DownloadUpdates() {
  bool started = false;
  for (int i = 0; i < lvData->topLevelItemCount() && !ended_; ++i) {
    QTreeWidgetItem* row = lvData->topLevelItem(i);
    if (row->checkState(ColUpdate) != Qt::Checked || Downloading) continue;
    QCoreApplication::processEvents();
    // The events just handled may have closed the window or started a download from another call.
    if (ended_ || Downloading) return;
    const fs::path file = row->data(ColUpdate, RowFileRole).toString().toStdString();
    // DL makes no folders: a file in a new folder needs it first.
    updater::ensureParentFolders(file);
    DL1->Download(platform::fromUnicode(row->data(ColUpdate, RowTagRole).toString()),
                  fs::path(file.string() + SideSuffix));
    // Kept outside the table, because DL1_Completed and the copy step get no row. The rejection
    // flag is reset with them, so one bad file does not spoil the next.
    CurrentProcessName = platform::fromUnicode(row->text(ColFileName));
    CurrentLocation = platform::fromUnicode(row->text(ColFilePath));
    CurrentFile = file;
    CurrentDigest = platform::fromUnicode(row->text(ColDescription));
    CurrentFileRejected = false;
    Downloading = true;
    // Cleared when the download starts, not when it succeeds, so a file that fails is not tried
    // again in this run.
    row->setCheckState(ColUpdate, Qt::Unchecked);
    started = true;
    QCoreApplication::processEvents();
  }
  if (started) FileNumber += 1;
}

void frmMain::showUpdateError() {
  const std::string side = platform::fromUnicode(QString::fromStdString(CurrentFile.string())) + SideSuffix;
  platform::messageBox(
      platform::cp("Aktualizacja nie mogła zostać poprawnie pobrana.") + CRLF +
          platform::cp("Proszę sprawdzić poniższy plik:") + CRLF + printable(CurrentLocation) + CRLF + CRLF +
          platform::cp("Zaktualizowana wersja została zapisana jako: ") + CRLF + side + CRLF + CRLF +
          platform::cp("Jeśli nie wiesz jak ręcznie podmienić ten plik, to możesz zresetować komputer i uruchomić "
                       "aktualizację ponownie."),
      platform::cp("Błąd aktualizacji"), platform::MbOkOnly | platform::MbExclamation | platform::MbSystemModal, this);
}

void frmMain::tmrCopyFileandResume_Timer() {
  if (ended_ || CurrentLocation.empty()) return;
  // Stopped first: the error box waits in a loop of its own, where this
  // timer must not tick again.
  tmrCopyFileandResume->stop();
  const fs::path side = fs::path(CurrentFile.string() + SideSuffix);
  // For a rejected download the test stops at the flag, and the installed file is not touched.
  bool ok = !CurrentFileRejected && updater::replaceFile(side, CurrentFile);
  std::error_code ec;
  // remove returns true only when it deleted something, so replaceFile has to leave the side file
  // behind. A side file that cannot be deleted sends the step to the error box.
  ok = ok && fs::remove(side, ec);
  // Only a program that was ended is started again, and only from the file
  // just put in place.
  if (ok && lvDataTag == frmProcesses::KillProcessMark)
    ok = platform::startProgram(CurrentFile, CurrentFile.parent_path());
  if (ok) {
    activateWindow();
  } else {
    showUpdateError();
    if (ended_) return;
  }
  // Reached after an error as well, so one failed file does not stop the rest. Clearing the flag
  // after the box keeps a new download from starting while the box is open.
  Downloading = false;
  PendingCount = 0;
  tmrNextUpdate->start();
}

void frmMain::tmrNextUpdate_Timer() {
  if (ended_) return;
  tmrNextUpdate->stop();
  // The copy step has set PendingCount to 0, so this is the number of rows still marked. The file
  // just handled is not among them, as its mark went when its download began.
  PendingCount += static_cast<std::int16_t>(markedRows());
  if (PendingCount == 0) {
    WizardState = 3;
    FinishUpdate();
  }
  QCoreApplication::processEvents();
  // FinishUpdate has enabled the next button, and a click handled just above starts the game and
  // ends the program.
  if (ended_) return;
  // After the last file this finds no marked row and starts nothing.
  DownloadUpdates();
}

void frmMain::FinishUpdate() {
  const std::string message = textOf(lblUpdateMessage);
  // A message from the list is kept. Blanks, a single dot or a dash count as no message and give
  // way to the standard text.
  if (message.empty() || message == " " || message == "  " || message == "." || message == "-")
    setText(lblUpdateMessage, platform::cp("Doskonale! Wszystkie pliki zostały poprawnie pobrane i zainstalowane.") +
                                  CRLF + platform::cp("Zapraszam do gry w najnowszą wersję Tarvolis!"));
  picUpdate->hide();
  picFinished->show();
  cmdCancel->setEnabled(false);
  cmdNext->setText("Graj!");
  setText(lblUpdateStatus, platform::cp("Zakończono aktualizację plików gry!"));
  cmdNext->setEnabled(true);
}

void frmMain::RunGame() {
  if (ended_) return;
  // The client is the one in the program folder, started there, wherever the
  // updater itself was started from.
  const fs::path folder = platform::programFolder();
  const fs::path game = platform::programPath("game.kvx");
  std::error_code ec;
  if (!fs::is_regular_file(game, ec) || !platform::startProgram(game, folder))
    platform::messageBox(platform::cp("Nie można uruchomić gry. Dokonaj ponownie aktualizacji lub przeinstaluj grę."),
                         ProgramTitle, platform::MbOkOnly | platform::MbInformation, this);
  // The updater ends whether or not the game started; the box above has then told the user why.
  endNow();
}

void frmMain::cmdCancel_Click() {
  if (ended_) return;
  // The second button, No, is the default, so pressing Enter by accident does not cancel the
  // update.
  const int flags = platform::MbYesNo | platform::MbDefaultButton2 | platform::MbSystemModal;
  // isHidden tells whether this page itself was hidden, whereas visibility would also depend on
  // the window around it.
  if (!picUpdate->isHidden()) {
    const int answer = platform::messageBox(platform::cp("Na pewno chcesz anulować proces aktualizacji?") + CRLF +
                                                platform::cp("Anulowanie może spowodować zepsucie pobieranych plików!"),
                                            "Abort Update?", flags | platform::MbExclamation, this);
    // In the file stage a yes ends the program without starting the game, some of whose files may
    // already have been replaced.
    if (answer == platform::MbYes) endNow();
    return;
  }
  const int answer = platform::messageBox(platform::cp("Na pewno chcesz anulować proces aktualizacji?") + CRLF +
                                              platform::cp("Możesz dokonać aktualizacji później."),
                                          "Abort Update?", flags | platform::MbQuestion, this);
  // Before the file stage nothing has been replaced yet, so cancelling starts the game as it is
  // installed.
  if (answer == platform::MbYes) RunGame();
}

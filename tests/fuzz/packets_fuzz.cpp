// Arbitrary bytes from the server, through the framing and the dispatcher,
// with the tables sized by a valid "maxinfo" first. Every input starts from
// the same state, so a finding replays alone.
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QThreadPool>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "editors/frmIndex.h"
#include "mainwindow/client_state.h"
#include "game/frmSendGetData.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/kept_windows.h"
#include "platform/msgbox.h"
#include "platform/page_request.h"
#include "platform/paths.h"
#include "platform/process_exit.h"
#include "platform/query_box.h"
#include "platform/shell.h"

namespace {

const std::string ValidMaxInfo = [] {
  std::string p = "1234maxinfo";
  for (const char* f :
       {"Tarvolis", "8", "20", "20", "5", "20", "45", "30", "0", "0", "4", "4", "1", "0", "0", "0", "0", "4"})
    p += std::string(1, '\0') + f;
  return p;
}();

// Each input starts from the client's reset, made before the first and after
// each: the windows the packets opened are hidden and put back as they were
// made (kept from input to input, platform/kept_windows.h), the rest is as a
// new process has it. The main window stays from input to input, hidden, as
// the program keeps it; the reset puts its variables back.
void startState() {
  HandleData(ValidMaxInfo);
  MenuRunning = true;
  frmHalcyra::window().hide();
}

std::filesystem::path programFolder;

// A new process starts with an empty program folder; what an input wrote (the
// quest file, News.ini, the maps "mapdata" saved) would change what the next
// one does.
void emptyProgramFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(programFolder, ec))
    std::filesystem::remove_all(entry.path(), ec);
}

// What the event loop would have done by the next input: the windows' posted
// events and the deletions they asked for, and the window system's events
// (a shown window's exposure, say). Without a loop they would pile up from input
// to input, and each window's end would search all of them. Timers are left
// out, so that no input's start depends on the clock.
void deliverPostedEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                  QEventLoop::X11ExcludeTimers);
}

}  // namespace

// The font libraries and Qt's font and glyph caches (in its GUI library) keep
// what they load for the rest of the run; windows with text (the index
// chooser) load them. The inputs call the client directly, not from Qt.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libfreetype.so\nleak:libharfbuzz.so\nleak:libQt6Gui.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Status lines and entering the game reach the loading and main windows.
  static QApplication app(*argc, *argv);
  // "news" writes News.ini, the quest packets the quest file, "mapdata" the
  // maps; keep them out of the source tree, and in memory where there is a
  // memory file system, as each write is synced.
  static QTemporaryDir folder(QDir("/dev/shm").exists() ? "/dev/shm/packets_fuzz-XXXXXX"
                                                        : QDir::tempPath() + "/packets_fuzz-XXXXXX");
  programFolder = folder.path().toStdString();
  platform::setProgramFolder(programFolder);
  platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return static_cast<int>(platform::MbOk); });
  // "loadinternetwindow" would start the browser, "querybox" show a window.
  platform::setShellOpenHandler([](const std::string&) { return true; });
  platform::setQueryBoxHandler([](const platform::QueryBoxRequest&) { return std::optional<std::string>("1"); });
  // "alertmsg" ends the program once its box is answered; here the run goes on.
  platform::setEndProcessHandler([](int) {});
  // "ingame" asks for the start page; no input asks the outside world, and
  // without an event loop the request would never end.
  platform::setPageRequestHandler([](const std::string&) {});
  // The windows the packets open are made once and put back as made by the
  // reset (platform/kept_windows.h): an input pays for what it does.
  platform::setWindowsKept(true);
  // The dispatcher logs each refusal of its own; millions of them say nothing here.
  QLoggingCategory::setFilterRules("tarvolis.*=false");
  InitGameConnection();
  net::clientHooks().HandlePacket = &HandleData;
  ResetClientState();
  // Qt makes the current GL context's record (which a window's end asks for),
  // its thread pool (which converts large pictures) and its accessibility
  // records (which a focused window's end tells) on first use and drops them
  // at exit in the reverse order of making. Made now, before the handler
  // below, they are still there when it ends the client.
  (void)QOpenGLContext::currentContext();
  (void)QThreadPool::globalInstance();
  (void)QAccessible::queryAccessibleInterface(&app);
  // The program's own end, before the application object goes: the client
  // with its kept windows, and the pool's threads joined before the leak check.
  std::atexit([] {
    platform::setWindowsKept(false);
    platform::endApplication();
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  startState();
  net::receiveBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  // The same bytes once more outside the menu, where some handlers take other paths.
  MenuRunning = false;
  RecvBuffer.clear();
  net::receiveBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  ResetClientState();
  deliverPostedEvents();
  emptyProgramFolder();
  return 0;
}

// Every object of static storage that the folders the reset covers declare
// is program state on an owners table, or a constant, a reference, a logging
// category, or on the short list below with its reason; every name a table
// lists is such an object; and the scan misses nothing the compiler placed in
// those folders' libraries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/client_state.h"
#include "state_scan.h"

namespace {

namespace fs = std::filesystem;
using statescan::Declared;
using statescan::Kind;

// State objects that no owner holds, and why. A name here must be declared,
// and must not be on a table as well.
struct NotOwned {
  // The qualified name in the scan's form: namespaces, classes and routines joined by "::",
  // without parameters, template arguments or any mark for an anonymous namespace. It is compared
  // whole, so a partial name matches nothing.
  std::string_view name;
  // For the reader of the list; no check below looks at it.
  std::string_view why;
};

constexpr std::string_view Served =
    "what serves a platform request, put in once by a program or a test (a window, a double); play never changes it";
constexpr std::string_view Hook = "an upward hook: the wiring fills it, not the client's play";
constexpr std::string_view Scratch = "the stand-in a lookup out of range returns, refilled before every return";
constexpr std::string_view Guard = "a re-entry guard: set and put back within the one call";
constexpr std::string_view Raster = "the rasterizer's workers and their measures: no game state";

// Matching is by name alone, not by file, so an entry such as "hooks" covers that object in
// whichever scanned file declares it. An entry whose object is renamed or removed fails the table
// test below and has to be changed with the source.
constexpr NotOwned NotOwnedObjects[] = {
    {"platform::handler", Served},
    {"platform::handler::h", Served},
    {"platform::windows::w", Served},
    {"platform::window::w", Served},
    {"platform::source::s", Served},
    {"platform::deviceFactory", Served},
    {"platform::folderOverride::folder", Served},
    {"platform::d3d::presenter::p", Served},
    {"platform::d3d::desktopMode::m", Served},
    {"platform::d3d::clientSizeSource::s", Served},
    {"platform::d3d::cooperativeSource::s", Served},
    {"platform::d3d::backend::b", Served},
    {"vote::browserFactory::f", Served},
    {"recorded", "the list a test sets to see what was drawn; none in the programs"},
    {"core::mainWindowHooks::hooks", Hook},
    {"hooks", Hook},
    {"net::clientHooks::hooks", Hook},
    {"render::animationHooks::hooks", Hook},
    {"render::particleHooks::hooks", Hook},
    {"platform::undoings::list", "what the program's end undoes, named once by what lives as long as the program"},
    {"platform::useFormRules::ruled", "the forms' rules, put in once at program start"},
    {"platform::kept", "whether windows are kept between uses, put in once by the packets fuzz target; the programs never"},
    {"platform::theManager", "the page requests' network manager, made on first use for the program's life"},
    {"platform::answers", "the host look-ups under way, which the program's end waits for"},
    {"platform::running", "the host look-ups under way, which the program's end waits for"},
    {"platform::d3d::windows::w", "the windows the device presents into, kept with the device"},
    {"platform::mainWindowPointer", "the window that owns the boxes, kept with the main window and empty once it goes"},
    {"Socket::socket", "the game's socket: net::connection's clear closes it and keeps the object"},
    {"tcpClient::socket", "the transfer socket: net::fileTransfer's clear closes it and keeps the object"},
    {"thePauseTimer", "the pauses' timer: net::fileTransfer's clear stops it; the program's end deletes it"},
    {"MapRec::Tile::scratch", Scratch},
    {"PlayerAppearanceByte::scratch", Scratch},
    {"skillDefScratch", Scratch},
    {"me::none",
     "the record the walk uses while there is no local player; only such a walk reads it, and it outlives a reset"},
    {"frmIndex::filling", Guard},
    {"frmNpcEditor::showingSlot", Guard},
    {"platform::d3d::nextContentStamp::next", Raster},
    {"platform::d3d::raster::pool::p", Raster},
    {"platform::d3d::raster::bandRowsSetting::rows", Raster},
    {"platform::d3d::raster::settingUp", Raster},
    {"platform::d3d::raster::textureEdits", Raster},
    {"platform::d3d::raster::detail::shortcuts::s", Raster},
    {"platform::d3d::raster::detail::wideKernels", Raster},
    {"platform::d3d::raster::detail::sixteenKernels", Raster},
    {"platform::d3d::raster::detail::steppedRows16::windows", Raster},
    {"platform::d3d::raster::BandPool::waitedForACore::waits", Raster},
};

// The folders the reset covers, under src/: the tables' folders and the
// platform, whose keys and focus the main window's table clears.
std::vector<std::string> scannedFolders() {
  // The platform folder is named by hand because it needs no owners table of its own; the table
  // test below leaves it out of that demand for the same reason.
  std::vector<std::string> folders{"platform"};
  // The build passes the other folders as one comma-separated string. A space after a comma would
  // become part of the folder's name.
  std::istringstream names(TARVOLIS_STATE_FOLDERS);
  for (std::string folder; std::getline(names, folder, ',');) folders.push_back(folder);
  return folders;
}

// Scans the tree on the first call and keeps the result for the later tests. The vector is not
// changed after that, so pointers to its elements stay good for the rest of the run.
const std::vector<Declared>& declaredInTheTree() {
  static const std::vector<Declared> found = [] {
    std::vector<Declared> all;
    const fs::path src(TARVOLIS_SOURCE_DIR);
    // Scanned folders may overlap, for instance when one lies inside another. Without this set a
    // file reached twice would have its objects declared and counted twice.
    std::set<fs::path> seen;
    for (const std::string& folder : scannedFolders())
      for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".h" && path.extension() != ".cpp") continue;
        if (!seen.insert(path).second) continue;
        // The path is shown relative to src with forward slashes, as in "client/gui/probe.cpp", so
        // messages read the same on each system.
        for (Declared& d : statescan::scanFile(path, fs::relative(path, src).generic_string()))
          all.push_back(std::move(d));
      }
    // The build's settings, which every folder may include.
    for (Declared& d : statescan::scanFile(TARVOLIS_SETTINGS_HEADER, "tarvolis_settings.h"))
      all.push_back(std::move(d));
    return all;
  }();
  return found;
}

// Every name the owners tables list for an object: an entry's name, unless it
// describes the owner, and what it holds.
std::map<std::string, std::string> listedNames() {
  // The value serves only the failure messages, which say which entry a wrong name came from.
  // emplace keeps the first entry when two hold the same object.
  std::map<std::string, std::string> listed;  // name -> its entry's name
  for (const StateFolder& folder : stateFolders())
    for (const core::StateOwner& owner : folder.owners()) {
      const std::string name(owner.name);
      // An entry's name counts as an object only when it has no space in it; a name of several
      // words describes the owner. What the owner holds is then split at white space, one object
      // to a word.
      if (name.find(' ') == std::string::npos) listed.emplace(name, name);
      std::istringstream held{std::string(owner.holds)};
      for (std::string object; held >> object;) listed.emplace(object, name);
    }
  return listed;
}

// An exact comparison: listing a routine does not allow the statics inside it, which need their
// own "routine::object" names.
bool allowed(const std::string& name) {
  return std::any_of(std::begin(NotOwnedObjects), std::end(NotOwnedObjects),
                     [&](const NotOwned& n) { return n.name == name; });
}

// "file:line: name ..." for each state object no table lists and the list
// above does not allow.
std::vector<std::string> unlisted(const std::vector<Declared>& declared,
                                  const std::map<std::string, std::string>& listed) {
  std::vector<std::string> faults;
  // Keyed by file and name together. An object declared twice in one file, such as a static member
  // and its definition, is reported once, while objects of the same name in two files are both
  // reported.
  std::set<std::string> reported;
  for (const Declared& d : declared) {
    if (d.kind != Kind::Object) continue;
    // An object passes under its own name, through the list of those no owner holds, or through a
    // routine that does nothing but return it. The last lets a table name the accessor of a file's
    // private object: listing core::fileView would cover core::fileObject.
    bool found = listed.count(d.name) || allowed(d.name);
    for (const std::string& view : d.returnedBy) found = found || listed.count(view);
    if (!found && reported.insert(d.file + d.name).second)
      faults.push_back(d.file + ":" + std::to_string(d.line) + ": " + d.name + " is on no owners table");
  }
  return faults;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// Each way of declaring an object, in a probe's text, and what is no object.
constexpr const char* Probe = R"probe(#pragma once
#define NOT_SCANNED int inMacro;
// int inComment;
namespace core {
extern int externObject;
inline int inlineObject = 0;
static int staticObject;
namespace {
int fileObject;
}
struct Holder {
  static int member;
  static constexpr int Limit = 3;
  int field = 0;
  int count() const {
    static int calls = 0;
    return ++calls;
  }
};
int Holder::member = 0;
game::FormSlot<Window> slot(&Form_Load);
struct {
  int hits = 0;
} unnamedTimer;
const char* text = "int inString;";
thread_local int perThread;
void (*hook)(int) = nullptr;
constexpr int Size = 4;
const std::string Name = "x";
const char* const Fixed = "x";
inline const int& alias = inlineObject;
int routine(int value);
std::string named(std::string_view name);
enum class Kind { One, Two };
using Number = int;
std::mt19937_64& generator() {
  static std::mt19937_64 g(5489u);
  return g;
}
const int& fileView() { return fileObject; }
template <typename T>
const T& empty() {
  static const T none{};
  return none;
}
}  // namespace core
Q_LOGGING_CATEGORY(lcProbe, "tarvolis.probe")
)probe";

// Runs the scanner on a text with known content, so a change to the parser fails here with a clear
// name before it shows up as a puzzling result over the whole tree.
TEST(StateObjects, TheScanFindsEachWayOfDeclaringAnObjectAndTellsStateFromConstants) {
  std::map<std::string, Declared> found;
  // emplace keeps the first declaration of a name. Holder::member is found twice, inside the class
  // and at its definition, and counts as one entry here.
  for (const Declared& d : statescan::scanText(Probe, "probe.h")) found.emplace(d.name, d);
  const std::pair<const char*, Kind> expected[] = {
      {"core::externObject", Kind::Object},
      {"core::inlineObject", Kind::Object},
      {"core::staticObject", Kind::Object},
      {"core::fileObject", Kind::Object},
      {"core::Holder::member", Kind::Object},
      {"core::Holder::Limit", Kind::Constant},
      {"core::Holder::count::calls", Kind::Object},
      {"core::slot", Kind::Object},
      {"core::unnamedTimer", Kind::Object},
      {"core::text", Kind::Object},
      {"core::perThread", Kind::Object},
      {"core::hook", Kind::Object},
      {"core::Size", Kind::Constant},
      {"core::Name", Kind::Constant},
      {"core::Fixed", Kind::Constant},
      {"core::alias", Kind::Reference},
      {"core::generator::g", Kind::Object},
      {"core::empty::none", Kind::Constant},
      {"lcProbe::category", Kind::LoggingCategory},
  };
  for (const auto& [name, kind] : expected) {
    ASSERT_TRUE(found.count(name)) << name << " not found";
    EXPECT_EQ(found.at(name).kind, kind) << name;
  }
  EXPECT_TRUE(found.at("core::fileObject").fileLocal);
  EXPECT_EQ(found.at("core::fileObject").returnedBy, std::vector<std::string>{"core::fileView"});
  EXPECT_TRUE(found.at("core::staticObject").fileLocal);
  EXPECT_FALSE(found.at("core::externObject").fileLocal);
  EXPECT_EQ(found.at("core::externObject").line, 5);
  for (const char* none : {"inMacro", "inComment", "inString", "core::Holder::field", "core::routine", "core::named",
                           "core::Kind", "core::Number", "core::value", "core::name"})
    EXPECT_FALSE(found.count(none)) << none << " is no object";
  // Equal sizes mean the scan found nothing beyond the expected names; the list of non-objects
  // above could not show an unforeseen extra.
  EXPECT_EQ(found.size(), std::size(expected));

  // A file's own object that no table lists fails the check, with its place.
  const std::vector<std::string> faults =
      unlisted(statescan::scanText("namespace {\nint a;\n}\nstatic int x;\n", "client/gui/probe.cpp"), listedNames());
  EXPECT_EQ(faults, (std::vector<std::string>{"client/gui/probe.cpp:2: a is on no owners table",
                                              "client/gui/probe.cpp:4: x is on no owners table"}));
}

// The names from the library symbols must come out letter for letter as the parser builds them, or
// the comparison with the compiled libraries would fail for objects that were found. Each case
// here is one difference between the two forms.
TEST(StateObjects, ASymbolNamesTheObjectInTheScansForm) {
  EXPECT_EQ(statescan::normalizedSymbol("platform::(anonymous namespace)::generator()::g"), "platform::generator::g");
  EXPECT_EQ(statescan::normalizedSymbol("core::RecordTable<ItemRec>::operator[](unsigned long) const::emptyRecord"),
            "core::RecordTable::operator[]::emptyRecord");
  EXPECT_EQ(statescan::normalizedSymbol("NpcNameText[abi:cxx11](int)::prefixes"), "NpcNameText::prefixes");
  EXPECT_EQ(statescan::normalizedSymbol("core::equalsFresh<gui::shopWindow()>()::fresh"), "core::equalsFresh::fresh");
  // A static inside a lambda is named after the enclosing routine, because the parser reads a
  // lambda's body as part of the routine around it.
  EXPECT_EQ(statescan::normalizedSymbol("f()::{lambda()#1}::operator()() const::x"), "f::x");
  // Some demanglers give a template routine's return type first.
  EXPECT_EQ(statescan::withoutReturnType("bool core::equalsFresh<Arrow>()::fresh"),
            "core::equalsFresh<Arrow>()::fresh");
  EXPECT_EQ(statescan::withoutReturnType("unsigned char std::f<false>(unsigned char)::t"),
            "std::f<false>(unsigned char)::t");
  EXPECT_EQ(statescan::withoutReturnType("MapRec::Tile(int, int)::scratch"), "MapRec::Tile(int, int)::scratch");
}

// Goes from the sources to the tables: a new global or local static fails here until an owner
// lists it or the list above gives a reason for it.
TEST(StateObjects, EveryStateObjectTheSourcesDeclareIsOnAnOwnersTableOrOnTheListOfThoseNoOwnerHolds) {
  const std::vector<Declared>& declared = declaredInTheTree();
  size_t objects = 0, local = 0;
  for (const Declared& d : declared)
    if (d.kind == Kind::Object) {
      ++objects;
      if (d.fileLocal) ++local;
    }
  // An empty scan would produce no faults and pass, so these floors make a wrong source path or a
  // parser that finds almost nothing fail instead. They are lower bounds, not the expected
  // numbers.
  EXPECT_GE(objects, 250u) << "the sources were not read";
  EXPECT_GE(local, 100u) << "the files' own objects were not found";
  const std::vector<std::string> faults = unlisted(declared, listedNames());
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

// Goes the other way, from the tables and the list above to the sources, so that names which no
// longer stand for anything do not linger.
TEST(StateObjects, EveryNameTheTablesListIsOneStateObjectOfTheSources) {
  // Declared outside both loops, so an entry's name must be unique over all the folders and not
  // just within its own table.
  std::set<std::string> entries;
  for (const StateFolder& folder : stateFolders())
    for (const core::StateOwner& owner : folder.owners())
      EXPECT_TRUE(entries.emplace(owner.name).second) << owner.name << " is listed twice";
  std::set<std::string> folders;
  for (const StateFolder& folder : stateFolders()) folders.emplace(folder.name);
  for (const std::string& folder : scannedFolders()) {
    if (folder != "platform") {
      EXPECT_TRUE(folders.count(folder)) << "src/" << folder << " has no owners table";
    }
  }

  const std::vector<Declared>& declared = declaredInTheTree();
  for (const auto& [name, entry] : listedNames()) {
    std::set<std::string> files;
    bool object = false;
    for (const Declared& d : declared) {
      // A listed name may be the object's own or that of a routine that returns it, the same two
      // ways in which unlisted() accepts an object through a table.
      const bool named = d.name == name || std::count(d.returnedBy.begin(), d.returnedBy.end(), name);
      if (!named) continue;
      object = object || d.kind == Kind::Object;
      // Only file-local declarations are counted. An object with an extern in a header and its
      // definition in a source file is one object in two files, whereas two file-local objects of
      // the same name are two, and the table could not tell them apart.
      if (d.fileLocal) files.insert(d.file);
    }
    EXPECT_TRUE(object) << name << " (" << entry << ") is listed but no source declares it as a state object";
    EXPECT_LE(files.size(), 1u) << name << " (" << entry << ") names objects of " << files.size() << " files";
    EXPECT_FALSE(allowed(name)) << name << " is on a table and on the list of those no owner holds";
  }
  // The reverse check for the list of exceptions: each entry must still match a declared object,
  // and one that has become a constant no longer counts.
  for (const NotOwned& n : NotOwnedObjects) {
    const bool declaredHere = std::any_of(declared.begin(), declared.end(), [&](const Declared& d) {
      return d.name == n.name && d.kind == Kind::Object;
    });
    EXPECT_TRUE(declaredHere) << n.name << " is on the list of those no owner holds but is declared nowhere";
  }
}

// What the compiler placed in writable memory: (the source file's name, the
// symbol's name in the scan's form, as demangled).
struct Placed {
  // The file is the object file's name without ".o", so "bag.cpp.o" gives "bag.cpp". The symbol
  // keeps its parameters and template arguments for the failure message; the name is what is
  // compared.
  std::string file, name, symbol;
};

// Reads the symbol table of one library through nm. If the command cannot run, the result is empty
// and its errors are discarded, so the caller has to check that enough symbols arrived.
std::vector<Placed> placedObjects(const std::string& library) {
  std::vector<Placed> placed;
  // -A puts the library and the member in front of each line, which is where the source file's
  // name comes from; -C gives readable C++ names; --defined-only leaves out symbols the library
  // merely refers to.
  const std::string command = std::string(TARVOLIS_NM) + " -C --defined-only -A '" + library + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return placed;
  // The groups are the member without ".o", nm's type letter and the demangled symbol. The letters
  // cover zeroed and initialized data, small data, unique globals and weak objects; code (T) and
  // read-only data (R) do not match and are dropped.
  static const std::regex line(R"(^[^:]*:([^:]+)\.o:\s*[0-9a-fA-F]*\s+([bBdDgGsSuVv])\s+(.*)$)");
  // Prefixes of what the compiler or the libraries place in writable memory by themselves. They
  // are tested at the start of the name, so "std::" drops the library's own statics but not an
  // object of ours whose type is in std.
  static const char* const notObjects[] = {"vtable for ",
                                           "VTT for ",
                                           "construction vtable for ",
                                           "typeinfo for ",
                                           "typeinfo name for ",
                                           "guard variable for ",
                                           "reference temporary",
                                           "TLS init function",
                                           "TLS wrapper function",
                                           "DW.ref.",
                                           "_",
                                           ".",
                                           "std::",
                                           "__gnu_cxx::",
                                           "QtPrivate::",
                                           "qt_"};
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe.get())) {
    std::string text(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::smatch m;
    if (!std::regex_match(text, m, line)) continue;
    // Both forms are needed for the prefix test. Cutting at spaces turns "vtable for Arrow" into
    // "Arrow", so that prefix shows only in the raw text, while "unsigned char
    // std::f<false>(unsigned char)::t" begins with "std::" only once its return type is gone.
    const std::string raw = m.str(3), symbol = statescan::withoutReturnType(raw);
    if (std::any_of(std::begin(notObjects), std::end(notObjects),
                    [&](const char* p) { return raw.rfind(p, 0) == 0 || symbol.rfind(p, 0) == 0; }))
      continue;
    // The compiler's own constants and jump tables ("constinit.64", "switch.table.f").
    if (raw.find("::") == std::string::npos && (raw.find('.') != std::string::npos || raw == "constinit")) continue;
    placed.push_back({fs::path(m.str(1)).filename().string(), statescan::normalizedSymbol(symbol), symbol});
  }
  return placed;
}

// Checks the scanner against the compiler: a declaration the parser overlooks would otherwise
// escape the table checks unnoticed, but its storage still appears in the library.
TEST(StateObjects, TheScanFindsEveryWritableObjectTheCompilerPlacedInTheFoldersLibraries) {
  const std::vector<Declared>& declared = declaredInTheTree();
  std::map<std::string, std::vector<const Declared*>> byName;
  for (const Declared& d : declared) byName[d.name].push_back(&d);
  std::istringstream libraries(TARVOLIS_STATE_LIBRARIES);
  size_t placedCount = 0;
  for (std::string library; std::getline(libraries, library, ',');) {
    for (const Placed& p : placedObjects(library)) {
      ++placedCount;
      bool found = false;
      // An object from a source file must be found in the file of that name. One from a header is
      // placed in whichever object files use it, so there the header's declaration is enough. An
      // unknown name gets an empty list and stays not found.
      for (const Declared* d : byName[p.name])
        found = found || fs::path(d->file).filename() == p.file || fs::path(d->file).extension() == ".h";
      EXPECT_TRUE(found) << p.file << ": " << p.symbol << " (" << p.name << ") is an object the scan did not find";
    }
  }
  // With no libraries or no nm output the loop checks nothing and would pass; this floor turns
  // that into a failure.
  EXPECT_GE(placedCount, 2000u) << "the libraries' symbols were not read";
}

}  // namespace

/*
 * Builds and runs the window in which the properties of the current map are edited.
 * OpenMapProperties creates the one dialog and copies the map's values into its boxes; from then
 * on the buttons change only those boxes, and the map is written in a single place, cmdOk_Click,
 * after every number has passed its range check. All handlers reach the dialog through one shared
 * pointer, which is null while no dialog exists. List positions double as stored values, and a
 * list without a selection means that the stored value is kept.
 */
#include "mapeditor/map_properties.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "mapeditor/frmMapEditor.h"
#include "mapeditor/map_editor.h"
#include "mapeditor/number_text.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/typed_limit.h"
#include "platform/window_place.h"

namespace fs = std::filesystem;

namespace {

// Positions and sizes below are given in twips, 15 to the pixel.
constexpr int Twips = 15;
// The box arrays count from 0 and the map's NPC slots from 1, so row k always belongs to slot k +
// 1.
constexpr int NpcRows = MaxMapNpcs;
// The argument type picks the encoding: literals are read as UTF-8, std::string as the code page
// of the map data. Passing a UTF-8 text as std::string would garble its Polish letters.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }
QString q(const std::string& cp1250) { return platform::toUnicode(cp1250); }
std::string cp(const QString& text) { return platform::fromUnicode(text); }

void place(QWidget& w, int l, int t, int width, int height) {
  // Whole-number division drops the remainder: 240 twips are 16 pixels, 73 are 4.
  w.setGeometry(l / Twips, t / Twips, width / Twips, height / Twips);
}

// The boxes belong to their Qt parents and are deleted with them, so the raw pointers here last
// exactly as long as the dialog.
class Dialog : public QDialog {
 public:
  explicit Dialog(int32_t mapNumber);

  int32_t MapNumber;  // the map the dialog opened for
  // A member that also has the dialog as its Qt parent. It is destroyed before the base class and
  // leaves the parent's child list by itself, so it is not deleted twice.
  QTabWidget tabs;
  QLineEdit* txtMapName = nullptr;
  QLineEdit *txtUp = nullptr, *txtDown = nullptr, *txtLeft = nullptr, *txtRight = nullptr;
  QCheckBox* chkIndoors = nullptr;
  QComboBox *cmbMoral = nullptr, *cmbWeather = nullptr;
  QLineEdit *txtBootMap = nullptr, *txtBootX = nullptr, *txtBootY = nullptr;
  QListWidget* lstMusic = nullptr;
  QLineEdit* txtURL = nullptr;
  QCheckBox* chkURL = nullptr;
  std::array<QComboBox*, NpcRows> cmbNpc{}, cmbNpcX{}, cmbNpcY{};

 protected:
  // Escape and a close request do nothing, so the window goes away only through the functions
  // below, which also keep the shared pointer right.
  void reject() override {}
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// At most one dialog is open at a time; null means none.
Dialog* open = nullptr;

QLineEdit* box(QWidget* parent, const char* name, int l, int t, int w = 855, int h = 285) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(name);
  place(*b, l, t, w, h);
  return b;
}
QLabel* label(QWidget* parent, const char* text, int l, int t, int w = 480, int h = 255) {
  auto* x = new QLabel(q(text), parent);
  place(*x, l, t, w, h);
  return x;
}

// The text of a number field as it opens: a leading blank when 0 or more.
QString shown(long long v) { return q(mapeditor::signLedNumber(v)); }

Dialog::Dialog(int32_t mapNumber) : MapNumber(mapNumber), tabs(this) {
  setObjectName("frmMapProperties");
  setWindowTitle(q("Map Properties"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(10020 / Twips, 7005 / Twips);
  QFont tahoma(q("Tahoma"));
  tahoma.setPointSizeF(8.25);
  setFont(tahoma);
  place(tabs, 120, 120, 9360, 6765);

  auto* general = new QWidget;
  tabs.addTab(general, q("General"));
  label(general, "Map Name", 240, 373 - 300, 840);  // up to its box
  txtMapName = box(general, "txtMapName", 1080, 373 - 300, 6225, 285);
  // Typing stops at 20 characters; a longer stored name stays whole.
  txtMapName->setValidator(new platform::TypedLimit(*txtMapName, 20));

  auto* fraSwitch = new QGroupBox(q("Switchover"), general);
  place(*fraSwitch, 240, 733 - 300, 1815, 2235);
  const char* dirs[] = {"Up", "Down", "Left", "Right"};
  const char* names[] = {"txtUp", "txtDown", "txtLeft", "txtRight"};
  // Addresses of the member pointers, so that the loop can store each new box in its member. The
  // three arrays must keep the same order.
  QLineEdit** boxes[] = {&txtUp, &txtDown, &txtLeft, &txtRight};
  for (int i = 0; i < 4; ++i) {
    label(fraSwitch, dirs[i], 240, 360 + 360 * i);
    *boxes[i] = box(fraSwitch, names[i], 720, 360 + 360 * i);
  }
  chkIndoors = new QCheckBox(q("Map Indoors"), fraSwitch);
  chkIndoors->setObjectName("chkIndoors");
  place(*chkIndoors, 240, 1800, 1500, 255);

  auto* fraSettings = new QGroupBox(q("Settings"), general);
  place(*fraSettings, 2160, 733 - 300, 5205, 1620);
  label(fraSettings, "Morality", 240, 240, 1500);
  cmbMoral = new QComboBox(fraSettings);
  cmbMoral->setObjectName("cmbMoral");
  place(*cmbMoral, 240, 480, 4695, 315);
  // The position in this list is the number stored in the map: "Safe Zone" is 1. Reordering or
  // inserting entries would change the meaning of existing maps; the same holds for the weather
  // list below.
  for (const char* m : {"None", "Safe Zone", "No Death Penalty", "House"}) cmbMoral->addItem(q(m));
  label(fraSettings, "Weather", 240, 840, 1500);
  cmbWeather = new QComboBox(fraSettings);
  cmbWeather->setObjectName("cmbWeather");
  place(*cmbWeather, 240, 1080, 4695, 315);
  for (const char* w : {"None", "Rain", "Snow", "Thunder", "Chmury", "Pylki (+chmury)", "Mocne cienie", "Mgla"})
    cmbWeather->addItem(q(w));

  auto* fraRespawn = new QGroupBox(q("Respawning"), general);
  place(*fraRespawn, 240, 3013 - 300, 1815, 1485);
  label(fraRespawn, "Map", 240, 300);
  txtBootMap = box(fraRespawn, "txtBootMap", 720, 300);
  label(fraRespawn, "X", 240, 660);
  txtBootX = box(fraRespawn, "txtBootX", 720, 660);
  label(fraRespawn, "Y", 240, 1020);
  txtBootY = box(fraRespawn, "txtBootY", 720, 1020);

  auto* fraBGM = new QGroupBox(q("Background Music"), general);
  place(*fraBGM, 2160, 2413 - 300, 5175, 3375);
  lstMusic = new QListWidget(fraBGM);
  lstMusic->setObjectName("lstMusic");
  place(*lstMusic, 240, 360, 4695, 1425);
  label(fraBGM, "URL", 240, 1920);
  txtURL = box(fraBGM, "txtURL", 240, 2160, 4695, 285);
  txtURL->setMaxLength(100);
  chkURL = new QCheckBox(q("Use URL"), fraBGM);
  chkURL->setObjectName("chkURL");
  place(*chkURL, 240, 2520, 1500, 255);
  auto* cmdPlay = new QPushButton(q("Play"), fraBGM);
  place(*cmdPlay, 240, 2880, 2280, 300);
  auto* cmdStop = new QPushButton(q("Stop"), fraBGM);
  place(*cmdStop, 2640, 2880, 2280, 300);

  auto* cmdOk = new QPushButton(q("Apply"), general);
  cmdOk->setObjectName("cmdOk");
  place(*cmdOk, 240, 5053 - 300, 1800, 300);
  // The button's own click ends up closing the dialog, which is why closeDialog defers the
  // deletion.
  connect(cmdOk, &QPushButton::clicked, this, [] { frmMapProperties::cmdOk_Click(); });
  auto* cmdCancel = new QPushButton(q("Cancel"), general);
  cmdCancel->setObjectName("cmdCancel");
  place(*cmdCancel, 240, 5413 - 300, 1800, 300);
  connect(cmdCancel, &QPushButton::clicked, this, [] { frmMapProperties::cmdCancel_Click(); });

  // Rows of each NPC tab: first and last slot (from 1).
  const struct {
    const char* caption;
    int first, last;
  } pages[] = {{"NPC", 1, 15},     {"NPC 2", 16, 30}, {"NPC 3", 31, 45}, {"NPC 4", 46, 61},
               {"Tab 5", 62, 78},  {"Tab 6", 79, 95}, {"Tab 7", 96, 100}};
  // The pages have to cover the slots from 1 to MaxMapNpcs without a gap or overlap. fill and
  // cmdOk_Click use every row's boxes without a null test, and a slot beyond the arrays would
  // write past their end.
  for (const auto& pg : pages) {
    auto* page = new QWidget;
    tabs.addTab(page, q(pg.caption));
    const bool first = pg.first == 1;
    // The first page has captions above its rows and two buttons below, so its rows start lower
    // than on the other pages.
    const int top = first ? 733 - 300 : 120;
    if (first) {
      label(page, "Monster Name", 120, 373 - 300, 2000);
      label(page, "X Coord", 4440, 373 - 300, 900);
      label(page, "Y Coord", 5400, 373 - 300, 900);
      auto* cmdSetRand = new QPushButton(q("Reset All Coords"), page);
      place(*cmdSetRand, 120, 6253 - 600, 1575, 270);
      connect(cmdSetRand, &QPushButton::clicked, this, [] { frmMapProperties::cmdSetRand_Click(); });
      auto* cmdClear = new QPushButton(q("Clear Map NPCs"), page);
      place(*cmdClear, 1920, 6253 - 600, 1575, 270);
      connect(cmdClear, &QPushButton::clicked, this, [] { frmMapProperties::cmdClear_Click(); });
    }
    for (int slot = pg.first; slot <= pg.last; ++slot) {
      const int k = slot - 1;
      // Rows restart at the top of each page: slot 18 on the page that begins at 16 is two rows
      // down, 120 + 720 = 840 twips or 56 pixels.
      const int y = top + 360 * (slot - pg.first);
      cmbNpc[k] = new QComboBox(page);
      cmbNpc[k]->setObjectName("cmbNpc" + QString::number(k));
      place(*cmbNpc[k], 120, y, 4095, 315);
      cmbNpcX[k] = new QComboBox(page);
      cmbNpcX[k]->setObjectName("cmbNpcX" + QString::number(k));
      place(*cmbNpcX[k], 4440, y, 735, 315);
      cmbNpcY[k] = new QComboBox(page);
      cmbNpcY[k]->setObjectName("cmbNpcY" + QString::number(k));
      place(*cmbNpcY[k], 5400, y, 735, 315);
      auto* copy = new QPushButton(q("Copy"), page);
      place(*copy, 6360, y, 615, 270);
      // k is captured by value, as it no longer exists when the button is clicked.
      connect(copy, &QPushButton::clicked, this, [k] { frmMapProperties::cmdCopy_Click(k); });
      auto* mine = new QPushButton(q("MyCord"), page);
      place(*mine, 6960, y, 735, 270);
      connect(mine, &QPushButton::clicked, this, [k] { frmMapProperties::Command1_Click(k); });
    }
  }
  platform::centreOnScreen(*this);
}

// Selects the entry at the position, or none when there is no such entry.
void select(QComboBox* c, long long position) {
  // Index -1 leaves the list without a selection, which cmdOk_Click reads as "keep what the map
  // has". An unknown stored value therefore survives opening and applying.
  c->setCurrentIndex(position >= 0 && position < c->count() ? static_cast<int>(position) : -1);
}

// Meant to run once on a new dialog: the NPC lists are appended to without being cleared first.
void fill(Dialog& d, const MapRec& m) {
  // The music list must be filled before the stored name is looked up in it. The call works on the
  // shared pointer, so that has to be set already.
  ListMusicFiles("Music");
  d.txtMapName->setText(q(platform::trim(m.Name)));
  d.txtUp->setText(shown(m.Up));
  d.txtDown->setText(shown(m.Down));
  d.txtLeft->setText(shown(m.Left));
  d.txtRight->setText(shown(m.Right));
  select(d.cmbMoral, m.Moral);
  d.txtBootMap->setText(shown(m.BootMap));
  d.txtBootX->setText(shown(m.BootX));
  d.txtBootY->setText(shown(m.BootY));
  const auto found = d.lstMusic->findItems(q(platform::trim(m.Music)), Qt::MatchExactly);
  // Music that is not in the list, such as a URL, leaves no row selected, and applying then keeps
  // it.
  d.lstMusic->setCurrentRow(found.isEmpty() ? -1 : d.lstMusic->row(found.front()));
  if (found.isEmpty()) d.lstMusic->clearSelection();
  d.chkIndoors->setChecked(m.Indoors == 1);
  select(d.cmbWeather, m.Weather);
  QStringList npcs = {q("No NPC")};
  const auto& table = std::as_const(Npc);
  for (int32_t n = 1; n <= MaxNpcs; ++n) {
    // An NPC number beyond the table still gets its line, with an empty name. Skipping it would
    // shift the later entries, and the list position has to equal the NPC number, with 0 for none.
    const std::string name = static_cast<size_t>(n) < table.size() ? platform::trim(table[static_cast<size_t>(n)].Name) : "";
    npcs << q(std::to_string(n) + ": " + name);
  }
  // "Rand" takes position 0, so coordinate x sits at position x + 1. The map stores the position
  // itself: 0 means random and 8 means coordinate 7.
  QStringList xs = {q("Rand")}, ys = {q("Rand")};
  for (int32_t x = 0; x <= m.MaxX; ++x) xs << QString::number(x);
  for (int32_t y = 0; y <= m.MaxY; ++y) ys << QString::number(y);
  for (int k = 0; k < NpcRows; ++k) {
    d.cmbNpc[k]->addItems(npcs);
    const int32_t npc = m.Npc[static_cast<size_t>(k + 1)];
    select(d.cmbNpc[k], npc <= MaxNpcs ? npc : -1);
    d.cmbNpcX[k]->addItems(xs);
    // A coordinate outside the map's present bounds has no entry and shows as no selection.
    select(d.cmbNpcX[k], m.NpcX[static_cast<size_t>(k + 1)]);
    d.cmbNpcY[k]->addItems(ys);
    select(d.cmbNpcY[k], m.NpcY[static_cast<size_t>(k + 1)]);
  }
}

void closeDialog() {
  if (!open) return;
  open->hide();
  // This can run inside a click handler of one of the dialog's own buttons, so the object must
  // live until that handler has returned. The pointer is cleared at once, so a new dialog can be
  // opened before the old one is gone.
  open->deleteLater();
  open = nullptr;
}

// The box's number, rounded; refused when it does not fit [low, high].
std::optional<long long> boxNumber(const QLineEdit* b, long long low, long long high, const char* field,
                                   std::string& refusal) {
  // Only the number at the start of the text counts, and it is rounded before the range test.
  const double v = mapeditor::wholeNumber(mapeditor::leadingNumber(cp(b->text())));
  // Written as a negated test so that NaN is refused too. The range check also makes the cast at
  // the end well defined.
  if (!(v >= static_cast<double>(low) && v <= static_cast<double>(high))) {
    // Only the first refusal is kept, so the message names the first bad box in reading order: 300
    // in "X" gives its name and the range 0 - 255.
    if (refusal.empty())
      refusal = std::string(field) + ": " + platform::cp("liczba spoza zakresu ") + std::to_string(low) + " - " +
                std::to_string(high) + ".";
    return std::nullopt;
  }
  return static_cast<long long>(v);
}

}  // namespace

// Without a NUL, find returns npos and the whole text is kept.
std::string TrimAtNul(const std::string& text) { return text.substr(0, text.find('\0')); }

void ListMusicFiles(const std::string& folder) {
  // The target list belongs to the dialog, so without one there is nothing to fill.
  if (!open) return;
  QListWidget* list = open->lstMusic;
  list->clear();
  // Added before the sorted names, so "None" stays on top whatever the folder holds, even when it
  // is missing.
  list->addItem(q("None"));
  std::vector<std::string> names;
  std::error_code ec;
  if (const auto dir = platform::resolveInProgramFolder(folder); dir && fs::is_directory(*dir, ec))
    for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec))
        names.push_back(platform::properCase(TrimAtNul(cp(QString::fromStdString(it->path().filename().string())))));
  // The folder's own order differs from one file system to the next.
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) list->addItem(q(n));
}

void OpenMapProperties() {
  // A second call only brings the existing window forward; values typed there are not replaced by
  // the map's.
  if (open) {
    open->raise();
    open->activateWindow();
    return;
  }
  const MapRec* m = mapeditor::editedMap();
  if (!m) return;
  // The map number is remembered because the player may move to another map while the window is
  // open. The pointer is set before fill, since ListMusicFiles needs it.
  open = new Dialog(GetPlayerMap(LocalPlayerIndex));
  fill(*open, *m);
  open->show();
}

namespace frmMapProperties {

// The dialog stays owned here; the returned pointer must not be kept beyond its closing, and it is
// null when none is open.
QDialog* dialog() { return open; }

// True only when the map was written and the window closed. After a refusal the window stays open
// with the typed values.
bool cmdOk_Click() {
  if (!open) return false;
  Dialog& d = *open;
  // Looked up afresh and compared with the remembered number, so values read from one map are
  // never written into another.
  MapRec* target = mapeditor::editedMap();
  if (!target || GetPlayerMap(LocalPlayerIndex) != d.MapNumber) {
    platform::messageBox(platform::cp("Właściwości dotyczą innej mapy niż ta, na której stoisz; nic nie zapisano."),
                         GameName, platform::MbOkOnly);
    return false;
  }
  constexpr long long I32Low = std::numeric_limits<int32_t>::min(), I32High = std::numeric_limits<int32_t>::max();
  std::string refusal;
  // All seven boxes are read before the first write, so one bad number leaves the whole map
  // unchanged. An empty refusal proves that each result holds a value, and the dereferences below
  // rely on that.
  const auto up = boxNumber(d.txtUp, I32Low, I32High, "Up", refusal);
  const auto down = boxNumber(d.txtDown, I32Low, I32High, "Down", refusal);
  const auto left = boxNumber(d.txtLeft, I32Low, I32High, "Left", refusal);
  const auto right = boxNumber(d.txtRight, I32Low, I32High, "Right", refusal);
  const auto bootMap = boxNumber(d.txtBootMap, I32Low, I32High, "Map", refusal);
  const auto bootX = boxNumber(d.txtBootX, 0, 255, "X", refusal);
  const auto bootY = boxNumber(d.txtBootY, 0, 255, "Y", refusal);
  if (!refusal.empty()) {
    platform::messageBox(refusal, GameName, platform::MbOkOnly);
    return false;
  }
  MapRec& m = *target;
  m.Name = core::fixedText(cp(d.txtMapName->text()), 40);
  m.Up = static_cast<int32_t>(*up);
  m.Down = static_cast<int32_t>(*down);
  m.Left = static_cast<int32_t>(*left);
  m.Right = static_cast<int32_t>(*right);
  // A list without a selection keeps the stored value.
  if (d.cmbMoral->currentIndex() >= 0) m.Moral = static_cast<uint8_t>(d.cmbMoral->currentIndex());
  m.BootMap = static_cast<int32_t>(*bootMap);
  m.BootX = static_cast<uint8_t>(*bootX);
  m.BootY = static_cast<uint8_t>(*bootY);
  m.Indoors = d.chkIndoors->isChecked() ? 1 : 0;
  if (d.cmbWeather->currentIndex() >= 0) m.Weather = static_cast<int16_t>(d.cmbWeather->currentIndex());
  for (int k = 0; k < NpcRows; ++k) {
    const auto slot = static_cast<size_t>(k + 1);
    // The position goes straight into the slot. Each of the three lists is judged by itself, so a
    // row can keep its stored NPC while its coordinates change.
    if (d.cmbNpc[k]->currentIndex() >= 0) m.Npc[slot] = d.cmbNpc[k]->currentIndex();
    if (d.cmbNpcX[k]->currentIndex() >= 0) m.NpcX[slot] = static_cast<uint8_t>(d.cmbNpcX[k]->currentIndex());
    if (d.cmbNpcY[k]->currentIndex() >= 0) m.NpcY[slot] = static_cast<uint8_t>(d.cmbNpcY[k]->currentIndex());
  }
  // A ticked URL takes precedence over the list selection.
  if (d.chkURL->isChecked()) {
    std::string url = cp(d.txtURL->text());
    if (url.substr(0, 7) != "http://") {
      url = "http://" + url;
      // The completed address is also put back into the box, so that it shows what is being
      // stored.
      d.txtURL->setText(q(url));
    }
    m.Music = core::fixedText(url, 40);
  } else if (QListWidgetItem* item = d.lstMusic->currentItem(); item && item->isSelected()) {
    // The list can have a current item that is not selected, so both were tested; without a
    // selection the stored music is kept.
    m.Music = core::fixedText(cp(item->text()), 40);
  }
  // Else the stored music stays: a name that is no list entry is not lost.
  closeDialog();
  return true;
}

// Nothing has to be undone, because the map is untouched until Apply.
void cmdCancel_Click() { closeDialog(); }

void cmdClear_Click() {
  if (!open) return;
  // Position 0 is "No NPC" and "Rand". This empties only the boxes; the map follows when the
  // values are applied.
  for (int k = 0; k < NpcRows; ++k) {
    open->cmbNpc[k]->setCurrentIndex(0);
    open->cmbNpcX[k]->setCurrentIndex(0);
    open->cmbNpcY[k]->setCurrentIndex(0);
  }
}

void cmdSetRand_Click() {
  if (!open) return;
  // The chosen NPCs stay; only their places become random.
  for (int k = 0; k < NpcRows; ++k) {
    open->cmbNpcX[k]->setCurrentIndex(0);
    open->cmbNpcY[k]->setCurrentIndex(0);
  }
}

void cmdCopy_Click(int k) {
  // The row is copied to the one below it, so the last row has nowhere to copy to.
  if (!open || k < 0 || k + 1 >= NpcRows) return;
  // Only the NPC is copied, not its coordinates. Copying a row without a selection clears the
  // selection below, which then keeps its stored NPC.
  select(open->cmbNpc[k + 1], open->cmbNpc[k]->currentIndex());
}

void Command1_Click(int k) {
  if (!open || k < 0 || k >= NpcRows) return;
  // The + 1 skips "Rand": a player at x = 7 selects position 8, the entry "7".
  select(open->cmbNpcX[k], GetPlayerX(LocalPlayerIndex) + 1);
  select(open->cmbNpcY[k], GetPlayerY(LocalPlayerIndex) + 1);
}

void UnloadIfVisible() {
  // Unapplied values are dropped, as with Cancel.
  if (open && open->isVisible()) closeDialog();
}

void Unload() {
  // Deletes at once, without waiting for the event loop, so it must not be called from a handler
  // of the dialog's own widgets. With no dialog open it does nothing.
  delete open;
  open = nullptr;
}

}  // namespace frmMapProperties

// The map editor's tool window: its controls write the editor's state and
// run its commands; Refresh shows the state again after a tool changed it.
#include "mapeditor/frmMapEditor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWidget>
#include <array>

#include "core/map_editor_state.h"
#include "core/modTypes.h"
#include "mapeditor/attribute_dialogs.h"
#include "mapeditor/editor_automation.h"
#include "mapeditor/editor_options.h"
#include "mapeditor/map_editor.h"
#include "mapeditor/map_properties.h"
#include "platform/codepage.h"
#include "platform/form_rules.h"
#include "platform/kept_windows.h"

using namespace mapeditor;

namespace frmMapEditor {
namespace {

// Divisor for the design's coordinates. They are integers and the division drops a remainder, so a
// control height of 255 becomes 17 pixels and the window width 11715 becomes 781.
constexpr int Twips = 15;  // twips per pixel

// The captions below are UTF-8 literals with Polish letters, so they are decoded explicitly. Text
// kept in the editor's state goes through platform::toUnicode and platform::fromUnicode instead.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Takes twips relative to the widget's parent, so a control inside a frame is measured from that
// frame's corner and not from the window's.
void place(QWidget& w, int left, int top, int width, int height) {
  w.setGeometry(left / Twips, top / Twips, width / Twips, height / Twips);
}

constexpr int ShiftKey = Qt::Key_Shift;

// The palette picture picBackSelect: the sheet picture at its row, the red
// selection square over it.
class PalettePicture : public QWidget {
 public:
  // Focus on click brings Shift presses here after the user has touched the palette. Mouse
  // tracking delivers moves without a held button too; those reach the palette routine with button
  // 0.
  explicit PalettePicture(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setObjectName("picBackSelect");
  }

 protected:
  // Draws straight from the editor's state, so a changed selection or picture needs just an
  // update(). The black ground shows wherever the picture does not reach.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // The picture holds a part of the sheet and is drawn at its own row, so widget coordinates
    // stay sheet coordinates: a part starting at row 1000 is painted 1000 pixels down. Scrolling
    // moves the whole widget instead, see refresh().
    if (options.Picture) p.drawImage(0, options.PictureOffsetY, *options.Picture);
    p.setPen(QColor(255, 0, 0));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the width given to drawRect. With the 1 taken
    // off, a 32-pixel selection at 64 covers columns 64 to 95 and stays inside its tile.
    p.drawRect(options.SelLeft, options.SelTop, options.SelWidth - 1, options.SelHeight - 1);
  }
  void mousePressEvent(QMouseEvent* e) override { mouse(e); }
  void mouseMoveEvent(QMouseEvent* e) override { mouse(e); }
  // The handler does not pass the key on to the base class, so the event stays accepted and ends
  // here. The window's own pair of handlers sets the same flag when the key arrives there.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == ShiftKey) PaletteShiftDown = true;
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (e->key() == ShiftKey) PaletteShiftDown = false;
  }

 private:
  // Presses and moves share this path. It reads buttons(), the set now held, because button() is
  // empty during a move. One code goes out even when several are held, left before right before
  // middle: left and right together give 1, right alone 2, middle alone 4.
  void mouse(QMouseEvent* e) {
    const Qt::MouseButtons b = e->buttons();
    const int16_t button = (b & Qt::LeftButton) ? 1 : (b & Qt::RightButton) ? 2 : (b & Qt::MiddleButton) ? 4 : 0;
    picBackSelect_Mouse(button, static_cast<float>(e->position().x()), static_cast<float>(e->position().y()));
  }
};

// The tool window as a two-way view of state kept elsewhere. A user's action runs a lambda that
// writes options or core::mapEditor, or calls an editor command; refresh() carries the state back
// into the controls. The controls are thus not the source of truth, and a value that must outlive
// a refresh has to be stored in the state. Handlers hang on signals that refresh() does not raise,
// or refresh() blocks the signal, so that showing the state does not run a command.
class Window : public QWidget {
 public:
  Window();
  void refresh();
  // What the constructor left in the controls that refresh() does not show
  // from the editor's state.
  void putBackAsMade();

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == ShiftKey) PaletteShiftDown = true;
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (e->key() == ShiftKey) PaletteShiftDown = false;
  }
  // No close box: only "Wyjście" and "Wyślij na serwer" leave.
  void closeEvent(QCloseEvent* e) override { e->ignore(); }

 private:
  // Creates a child control with its object name, optional text and place. The parent owns it, so
  // nothing here is deleted by hand. The name matters beyond debugging: the constructor and
  // putBackAsMade() look controls up by it.
  template <typename T>
  T* make(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height) {
    auto* w = new T(parent);
    w->setObjectName(name);
    // Lets one template serve classes without setText, such as the scroll bar and the list; for
    // them the text is dropped at compile time. A null text leaves a control's own default.
    if constexpr (requires { w->setText(QString()); })
      if (text) w->setText(q(text));
    place(*w, left, top, width, height);
    return w;
  }
  // Separate from make() because a group box has a title and no setText.
  QGroupBox* frame(QWidget* parent, const char* name, const char* title, int left, int top, int width, int height) {
    auto* f = new QGroupBox(q(title), parent);
    f->setObjectName(name);
    place(*f, left, top, width, height);
    return f;
  }
  // The clicked signal carries a checked flag, which the inner lambda leaves out so that plain
  // commands without arguments fit. The window is the connection's context, so the connection ends
  // with it.
  QPushButton* button(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height,
                      std::function<void()> action) {
    auto* b = make<QPushButton>(parent, name, text, left, top, width, height);
    connect(b, &QPushButton::clicked, this, [action] { action(); });
    return b;
  }
  // Listens to clicked and not to toggled: setChecked() in refresh() raises toggled alone, so
  // showing a tick does not run its action again. The action receives the state after the click.
  QCheckBox* tick(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height,
                  std::function<void(bool)> action) {
    auto* c = make<QCheckBox>(parent, name, text, left, top, width, height);
    connect(c, &QCheckBox::clicked, this, [action](bool on) { action(on); });
    // The design's 13-pixel check boxes are lower than the style's square,
    // which would be cut at its bottom: the square takes the box's height.
    if (const int h = c->height(); c->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, c) > h)
      c->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(h));
    return c;
  }

  // The controls refresh() writes to. The pointers do not own anything; Qt deletes the controls
  // together with the window.
  QScrollBar* scrlPicture = nullptr;
  QWidget* picBack = nullptr;
  PalettePicture* picBackSelect = nullptr;
  QLabel* Kordy = nullptr;
  QGroupBox* fraLayers = nullptr;
  QGroupBox* frmtile = nullptr;
  QGroupBox* fraAttribs = nullptr;
  // The position is the number of the layer in EditorLayer, which refresh() relies on when it
  // marks the chosen one.
  std::array<QRadioButton*, 5> layerOptions{};
  // Indexed by sheet number, 0 to 22. The constructor must fill every place, because refresh()
  // walks the whole array without testing for null.
  std::array<QRadioButton*, 23> sheetOptions{};
  // Attribute code and its option, from both the shown and the hidden group.
  std::vector<std::pair<uint8_t, QRadioButton*>> attributeOptions;
  QCheckBox* AutoSkala = nullptr;
  QLineEdit* WysSkaly = nullptr;
  QCheckBox* ZPrawej = nullptr;
  QCheckBox* UzupelnijSkaleOp = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text2 = nullptr;
  QPushButton* cmdProp = nullptr;
  QPushButton* cmdSave = nullptr;
  QListWidget* List1 = nullptr;
  QCheckBox* chkAutotile = nullptr;
  QCheckBox* Losuj = nullptr;
  QCheckBox* LosujDrzewoop = nullptr;
  QCheckBox* LosujKrzakop = nullptr;
  QCheckBox* blockx4 = nullptr;
  QCheckBox* LosujSkaleop = nullptr;
  QCheckBox* chkAlwaysTop = nullptr;
};

// Wraps the member function as a plain function that can be handed to the window's holder.
void putBackAsMade(Window& w) { w.putBackAsMade(); }

// The one instance. It tests as empty until form() makes the window and again after Unload(), so
// the functions below check it before they touch a control.
platform::KeptWindow<Window> window(&putBackAsMade);

// Builds the controls and connections but does not show the editor's state: the layer and
// attribute frames, for instance, lie at the same spot and are both still visible here. form()
// therefore calls refresh() right after making the window.
Window::Window() {
  setObjectName("frmMapEditor");
  setWindowTitle(q("Map Editor"));
  // A fixed single border with no close, minimize or maximize box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(11715 / Twips, 13455 / Twips);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  scrlPicture = make<QScrollBar>(this, "scrlPicture", nullptr, 0, 120, 255, 9225);
  scrlPicture->setOrientation(Qt::Vertical);
  scrlPicture->setMaximum(512);
  scrlPicture->setPageStep(10);
  // The value is stored before the call, as ScrollTilePalette() takes no argument. This signal
  // also fires when code changes the value, which is why refresh() blocks it.
  connect(scrlPicture, &QScrollBar::valueChanged, this, [](int v) {
    options.ScrollValue = v;
    ScrollTilePalette();
  });
  // Acts as the viewport: the picture widget is its child and is clipped to it. It is 512 pixels
  // wide and 616 high, while the child starts out 520 wide.
  picBack = make<QWidget>(this, "picBack", nullptr, 240, 120, 7680, 9240);
  picBack->setAutoFillBackground(true);
  QPalette black = picBack->palette();
  black.setColor(QPalette::Window, Qt::black);
  picBack->setPalette(black);
  picBackSelect = new PalettePicture(picBack);
  place(*picBackSelect, 0, 0, 7800, 9240);

  Kordy = make<QLabel>(this, "Kordy", "Kordy", 360, 9360, 1695, 255);
  button(this, "cmdtype1", "Warstwy", 2280, 9360, 1335, 255, [] { cmdtype_Click(1); });
  button(this, "cmdtype2", "Atrybuty", 3600, 9360, 1335, 255, [] { cmdtype_Click(2); });
  button(this, "cmdtype3", "Swiatła", 8280, 5640, 1455, 255, [] { cmdtype_Click(3); });

  fraLayers = frame(this, "fraLayers", "Warstwy", 2640, 9600, 1800, 2490);
  // Rows must keep the order of EditorLayer, since the row's index is compared with the layer's
  // number in refresh().
  const struct {
    const char* name;
    const char* caption;
    int top, width, height;
    EditorLayer layer;
  } layers[] = {{"optGround", "Ziemia", 240, 1215, 255, EditorLayer::Ground},
                {"optMask", "Maska", 480, 1215, 255, EditorLayer::Mask},
                {"optMask2", "Maska 2", 720, 1005, 240, EditorLayer::Mask2},
                {"optFringe", "Fringe", 960, 855, 255, EditorLayer::Fringe},
                {"optFringe2", "Fringe 2", 1200, 1080, 240, EditorLayer::Fringe2}};
  for (size_t i = 0; i < std::size(layers); ++i) {
    auto* o = make<QRadioButton>(fraLayers, layers[i].name, layers[i].caption, 120, layers[i].top, layers[i].width,
                                 layers[i].height);
    // Qt's own exclusivity is off because it would refuse to clear the last marked option. Without
    // it a click on a marked option unmarks it, so the handler below ends with Refresh(), which
    // marks the stored layer again and clears the others.
    o->setAutoExclusive(false);
    const EditorLayer l = layers[i].layer;
    connect(o, &QRadioButton::clicked, this, [l] {
      core::mapEditor.LayerOption = l;
      Refresh();
    });
    layerOptions[i] = o;
  }
  button(fraLayers, "cmdClear", "Wyczyść", 240, 1560, 1335, 270, [] { clearLayer(); });

  frmtile = frame(this, "frmtile", "Tile Sheet", 4680, 9600, 1575, 1815);
  // Home of sheet options 0 to 10, which have no visible row. Hidden explicitly, the frame stays
  // hidden when the window is shown.
  auto* hiddenSheets = frame(this, "fraHiddenSheets", "", 0, 0, 1575, 1815);
  hiddenSheets->hide();
  const struct {
    int index;
    const char* caption;
  } sheets[] = {{11, "Autotile [11]"}, {22, "Podziemia [22]"}, {12, "Las [12]"}, {13, "Miasto [13]"},
                {14, "Wnętrza [14]"},  {15, "brak [15]"},      {16, "brak"},     {17, "brak"},
                {18, "brak"},          {19, "brak"},           {20, "brak"},     {21, "brak"}};
  // The visible rows follow the table's order and not the sheet number: sheet 22 stands second, at
  // 240 + 240 = 480 twips or pixel 32, and sheet 12 third, at pixel 48. Sheet 16 starts at 1815
  // twips, exactly the frame's height, so the frame clips it.
  for (size_t i = 0; i < std::size(sheets); ++i) {
    const int index = sheets[i].index;
    // Options 16 to 21 lie below the frame's lower edge, out of sight.
    const int top = index >= 16 && index <= 21 ? 1815 + 240 * (index - 16) : 240 + 240 * static_cast<int>(i);
    auto* o = make<QRadioButton>(frmtile, ("Option1_" + std::to_string(index)).c_str(), sheets[i].caption, 120, top,
                                 1335, 255);
    sheetOptions[static_cast<size_t>(index)] = o;
  }
  for (int index = 0; index <= 10; ++index)
    sheetOptions[static_cast<size_t>(index)] =
        make<QRadioButton>(hiddenSheets, ("Option1_" + std::to_string(index)).c_str(), "", 120, 240, 1335, 255);
  // Runs after both loops above have filled the array. Exclusivity is off here as well, because a
  // ChosenSheet of -1 has to be shown as no mark at all.
  for (int index = 0; index <= 22; ++index) {
    QRadioButton* o = sheetOptions[static_cast<size_t>(index)];
    o->setAutoExclusive(false);
    connect(o, &QRadioButton::clicked, this, [index] { Option1_Click(index); });
  }

  fraAttribs = frame(this, "fraAttribs", "Atrybuty", 2640, 9600, 1785, 2445);
  const struct {
    uint8_t code;
    const char* name;
    const char* caption;
    int top, width, height;
  } visible[] = {{AttrBlocked, "optBlocked", "Blokuj", 240, 1215, 255},
                 {AttrWarp, "optWarp", "Przenieś", 480, 1215, 255},
                 {AttrNpcAvoid, "optNpcAvoid", "Unikaj NPC", 720, 1215, 270},
                 {AttrScripted, "optScripted", "Skrypt", 960, 1050, 240},
                 {AttrShop, "optShop", "Sklep", 1200, 810, 240},
                 {AttrArena, "optArena", "Arena", 1440, 1170, 240},
                 {AttrBank, "optBank", "Bank", 1680, 1170, 240}};
  for (const auto& v : visible)
    attributeOptions.emplace_back(v.code,
                                  make<QRadioButton>(fraAttribs, v.name, v.caption, 120, v.top, v.width, v.height));
  button(fraAttribs, "cmdClear2", "Wyczyść", 360, 2040, 975, 285, [] { clearAttributes(); });
  // "Dawne Atrybuty": never shown, beyond the window's right edge.
  auto* Frame1 = frame(this, "Frame1", "Dawne Atrybuty", 12000, 0, 1800, 3600);
  Frame1->hide();
  const struct {
    uint8_t code;
    const char* name;
    const char* caption;
  } hidden[] = {{AttrItem, "optItem", "Item"},
                {AttrKey, "optKey", "Key"},
                {AttrHeal, "optHeal", "Heal"},
                {AttrKill, "optKill", "Kill"},
                {AttrClassBlock, "optCBlock", "Class Block"},
                {AttrSprite, "optSprite", "Sprite Change"},
                {AttrDoor, "optDoor", "Door"},
                {AttrChest, "optChest", "Chest"},
                {AttrClassChange, "optClassChange", "Class Change"},
                {AttrHouse, "optHouse", "Player House"},
                {AttrGuildBlock, "optGuildBlock", "Guild Block"},
                {AttrGrapple, "OptGHook", "Grapple Stone"},
                {AttrWalkThrough, "optWalkThru", "Walk Through"},
                {AttrClick, "optClick", "Click"}};
  // Counts the rows of the hidden frame: the first option stands at 240 twips, the next at 480,
  // and so on.
  int row = 0;
  for (const auto& h : hidden)
    attributeOptions.emplace_back(h.code, make<QRadioButton>(Frame1, h.name, h.caption, 120, 240 + 240 * row++, 1500, 255));
  // Both groups get the same handler. It takes its own copy of the code, and Refresh() then
  // derives the marks from the stored choice, since a click alone would only flip the one option.
  for (auto& [code, o] : attributeOptions) {
    o->setAutoExclusive(false);
    connect(o, &QRadioButton::clicked, this, [c = code] {
      chooseAttribute(c);
      Refresh();
    });
  }

  auto* skala = frame(this, "fraSkala", "Skala", 240, 9720, 2175, 1575);
  AutoSkala = tick(skala, "AutoSkala", "Auto skała", 120, 240, 1215, 255, [](bool on) { setAutoCliff(on); });
  make<QLabel>(skala, "Label6", "Wysokość skały:", 120, 480, 1455, 255);
  // The starting text must agree with the value Unload() gives WysSkaly, or the first refresh
  // would replace it.
  WysSkaly = make<QLineEdit>(skala, "WysSkaly", "3", 1440, 480, 495, 285);
  // textEdited is raised by typing and not by setText(), so refresh() can write the field without
  // feeding the text back into the state.
  connect(WysSkaly, &QLineEdit::textEdited, this,
          [](const QString& t) { core::mapEditor.WysSkaly = platform::fromUnicode(t); });
  ZPrawej = tick(skala, "ZPrawej", "Z prawej do lewej", 120, 840, 1815, 255,
                 [](bool on) { core::mapEditor.ZPrawejTicked = on; });
  UzupelnijSkaleOp =
      tick(skala, "UzupelnijSkaleOp", "Uzupełnij skałę", 120, 1080, 1575, 255, [](bool on) { options.UzupelnijSkale = on; });

  auto* automatyka = frame(this, "fraAutomatyka", "Automatyka", 6360, 9600, 1935, 3135);
  auto* las = frame(automatyka, "fraLas", "Las", 120, 240, 1695, 1335);
  button(las, "Command8", "Wypelnij kwiatami", 120, 240, 1455, 255, [] { Command8_Click(); });
  button(las, "Command7", "AutoBlock", 120, 480, 1455, 255, [] { Command7_Click(); });
  button(las, "Command9", "Dodatki skał", 120, 720, 1455, 255, [] { Command9_Click(); });
  button(las, "Command10", "Dodatki drogi", 120, 960, 1455, 255, [] { Command10_Click(); });
  auto* podziemia = frame(automatyka, "fraPodziemia", "Podziemia", 120, 1560, 1695, 1455);
  button(podziemia, "Command11", "Dodatki ziemii", 120, 240, 1455, 255, [] { Command11_Click(); });
  button(podziemia, "Command12", "Dodatki z. mask", 120, 480, 1455, 255, [] { Command12_Click(); });

  auto* rozmiar = frame(this, "fraRozmiar", "Rozmiar mapy", 8160, 3120, 3495, 1215);
  make<QLabel>(rozmiar, "Label1", "X:", 240, 360, 495, 375);
  Text1 = make<QLineEdit>(rozmiar, "Text1", "", 480, 360, 975, 285);
  make<QLabel>(rozmiar, "Label2", "Y:", 1680, 360, 495, 255);
  Text2 = make<QLineEdit>(rozmiar, "Text2", "", 1920, 360, 1095, 285);
  for (QLineEdit* t : {Text1, Text2}) {
    QPalette p = t->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 255));
    t->setPalette(p);
  }
  // The sizes are stored as typed text, with no conversion to a number at this point;
  // applyMapSize() is called without arguments when the button is pressed.
  connect(Text1, &QLineEdit::textEdited, this, [](const QString& t) { options.Text1 = platform::fromUnicode(t); });
  connect(Text2, &QLineEdit::textEdited, this, [](const QString& t) { options.Text2 = platform::fromUnicode(t); });
  button(rozmiar, "Command1", "Zatwierdź ten rozmiar mapy", 480, 720, 2535, 375, [] { applyMapSize(); });

  button(this, "Command6", "Undo", 8280, 4320, 1335, 255, [] { undo(); });
  button(this, "Command13", "Wyczyść mapę", 9840, 4440, 1815, 255, [] { clearMap(); });
  cmdProp = button(this, "cmdProp", "Właściwości", 8280, 4680, 1455, 255, [] { OpenMapProperties(); });
  button(this, "Command4", "Wczytaj", 9840, 4680, 1815, 255, [] { loadOwnMap(); });
  make<QLabel>(this, "Label4", "Moje mapy:", 9960, 4920, 1575, 255);
  button(this, "Command3", "Zapisz tę mapę", 9840, 4920, 1815, 255, [] { saveOwnMap(); });
  button(this, "Command2", "Pokaż bloki", 8280, 5040, 1455, 255, [] { toggleBlocks(); });
  List1 = make<QListWidget>(this, "List1", nullptr, 9840, 5160, 1815, 2340);
  // The row is -1 when nothing is selected. Clearing or refilling the list raises this signal too,
  // so refresh() has to block it.
  connect(List1, &QListWidget::currentRowChanged, this, [](int r) { options.List1Selected = r; });
  button(this, "cmdED", "Eye Dropper", 8280, 5280, 1455, 255, [] { eyeDropper(); });
  button(this, "cmddaynight", "Dzień/Noc", 8280, 6000, 1455, 255, [] { toggleDayNight(); });
  button(this, "cmdScreeny", "Tryb Screenshot", 8280, 6360, 1455, 255, [] { toggleScreenshot(); });
  // Kept in a local so that it can be raised below. It covers pixel rows 448 to 464, the grid
  // button 456 to 480 and the fill button 464 to 480. Later siblings lie above earlier ones, which
  // already puts fill over grid; this one was made first and would be lowest. The grid button
  // reaches 8 pixels further right than the other two.
  QPushButton* Command5 = button(this, "Command5", "Pokazuj menu", 8280, 6720, 1455, 255, [] { toggleHud(); });
  button(this, "cmdGrid", "Map Grid ", 8640, 6840, 1215, 375, [] { toggleGrid(); });
  button(this, "cmdFill", "Wypełnij", 8280, 6960, 1455, 255, [] { fillMap(); });
  // The three overlap in the design. "Pokazuj menu" on top and "Wypełnij"
  // next show whole; of the grid button, lowest, only a strip at its right
  // is in sight, without its caption.
  Command5->raise();

  auto* ulatwienia = frame(this, "fraUlatwienia", "Ułatwienia", 8160, 7320, 1695, 1935);
  chkAutotile = tick(ulatwienia, "chkAutotile", "Autotile", 120, 360, 855, 195,
                     [](bool on) { core::mapEditor.AutotileTicked = on; });
  Losuj = tick(ulatwienia, "Losuj", "Losuj kwiatek", 120, 600, 1335, 255, [](bool on) { setLosuj(on); });
  LosujDrzewoop =
      tick(ulatwienia, "LosujDrzewoop", "Losuj drzewo", 120, 840, 1335, 255, [](bool on) { options.LosujDrzewo = on; });
  LosujKrzakop =
      tick(ulatwienia, "LosujKrzakop", "Losuj krzak", 120, 1080, 1215, 255, [](bool on) { options.LosujKrzak = on; });
  blockx4 = tick(ulatwienia, "blockx4", "Block x4", 120, 1320, 1095, 255, [](bool on) { options.BlockX4 = on; });
  LosujSkaleop =
      tick(ulatwienia, "LosujSkaleop", "Losuj skałę", 120, 1560, 1215, 195, [](bool on) { options.LosujSkale = on; });

  cmdSave = button(this, "cmdSave", "Wyślij na serwer", 9840, 7560, 1815, 255, [] { sendAsked(); });
  button(this, "cmdExit", "Wyjście", 9840, 7800, 1815, 255, [] { leaveAsked(); });
  // Besides storing the choice this changes the window itself. refresh() sets just the tick, so
  // code that changes AlwaysOnTop in the state must call SetAlwaysOnTop() as well.
  chkAlwaysTop = tick(this, "chkAlwaysTop", "Zawsze na wierzchu", 8160, 9360, 1815, 195, [this](bool on) {
    options.AlwaysOnTop = on;
    SetAlwaysOnTop(*this, on);
  });
  button(this, "Command14", "reset xoffset", 8400, 9720, 1335, 255, [] { resetOffsets(); });
  // These two keep Qt's exclusivity: both are direct children of the window, so marking one clears
  // the other. Their choice is not part of the editor's state, so refresh() leaves it alone and
  // putBackAsMade() restores it.
  auto* skala1 = make<QRadioButton>(this, "TypSkaly0", "Skala 1", 9360, 10560, 975, 255);
  make<QRadioButton>(this, "TypSkaly1", "Skala 2", 10320, 10560, 975, 255);
  skala1->setChecked(true);
  // By the design the note would start at pixel 568 and be 529 wide, in a window of 781. The
  // resize below leaves it 213 pixels.
  auto* warning = make<QLabel>(this, "Label5",
                               "Grafika zestawów kafli jest chroniona prawem i nie wolno jej używać bez zgody.", 8520,
                               12000, 7935, 495);
  warning->setAlignment(Qt::AlignCenter);
  warning->setWordWrap(true);
  QFont bold = warning->font();
  bold.setBold(true);
  warning->setFont(bold);
  // The design runs past the window's right edge; the note ends at it and
  // wraps in the narrower face, so that all of it can be read.
  warning->resize(width() - warning->x(), warning->height());
  warning->setFont(platform::narrowFont(warning->font()));
  warning->setAutoFillBackground(true);
  QPalette pink = warning->palette();
  pink.setColor(QPalette::Window, QColor(255, 128, 128));
  warning->setPalette(pink);
  make<QLabel>(this, "Label3", "", 0, 0, 0, 0)->hide();

  // The faces the design gives by control; the others keep the window's.
  for (const char* name :
       {"cmdtype1", "cmdtype2", "cmdtype3", "fraLayers", "frmtile", "fraAttribs", "fraRozmiar", "Command1", "Command13",
        "Command4", "Command3", "Command2", "List1", "cmddaynight", "cmdScreeny", "cmdFill", "cmdSave", "cmdExit"})
    findChild<QWidget*>(name)->setFont(platform::designFont("Arial", 8.25));
  // As in the loop above, the lookup searches nested frames too and its result is used untested,
  // so a control renamed in its make() call must be renamed in these lists. A frame's font passes
  // to the controls in it. The narrowing below starts from the font in force, so it has to come
  // after these loops.
  for (const char* name : {"cmdProp", "cmdED", "Command5", "cmdGrid"})
    findChild<QWidget*>(name)->setFont(platform::designFont("Tahoma", 8.25));
  // Too long for their fixed sizes in the stand-in face: the whole tile number, the longest sheet name.
  for (QWidget* w : {static_cast<QWidget*>(Kordy), static_cast<QWidget*>(sheetOptions[22])})
    w->setFont(platform::narrowFont(w->font()));
}

// Covers what a refresh from a fresh state cannot undo. The topmost flag is touched only when set,
// because changing a window flag hides the window. The palette frame's size is put back here
// because refresh() skips it while FrameWidth is 0.
void Window::putBackAsMade() {
  if (windowFlags() & Qt::WindowStaysOnTopHint) setWindowFlag(Qt::WindowStaysOnTopHint, false);
  place(*picBack, 240, 120, 7680, 9240);
  findChild<QRadioButton*>("TypSkaly0")->setChecked(true);
  move(0, 0);
}

// One direction only, from the state to the controls. It may run at any time, even while the user
// types, so texts and the list are rewritten only when they differ.
void Window::refresh() {
  // Lowering the maximum can clamp the value and raise valueChanged. With ScrollMax going from 512
  // to 300 while the bar stands at 400, the handler would store 300 in ScrollValue before the next
  // line reads it, and would scroll the palette from within the refresh.
  const QSignalBlocker blockScroll(scrlPicture);
  scrlPicture->setMaximum(options.ScrollMax);
  scrlPicture->setValue(options.ScrollValue);
  // A width of 0 means that none has been set yet, so the design's width stays.
  if (options.FrameWidth > 0) picBack->resize(options.FrameWidth, picBack->height());
  // Without a picture the widget keeps its present width. Width and height are held to at least 1,
  // so an empty picture still gives a valid widget.
  const int pictureWidth = options.Picture ? std::max(options.Picture->width(), 1) : picBackSelect->width();
  picBackSelect->setGeometry(0, options.PictureTop, pictureWidth, std::max(options.PictureHeight, 1));
  // Needed even when the geometry is unchanged: Qt would not repaint then, although the selection
  // or the picture may be new.
  picBackSelect->update();
  Kordy->setText(platform::toUnicode(options.Kordy));
  fraLayers->setVisible(options.LayersVisible);
  frmtile->setVisible(options.SheetsVisible);
  fraAttribs->setVisible(options.AttribsVisible);
  for (size_t i = 0; i < layerOptions.size(); ++i)
    layerOptions[i]->setChecked(static_cast<size_t>(core::mapEditor.LayerOption) == i);
  for (int i = 0; i <= 22; ++i) sheetOptions[static_cast<size_t>(i)]->setChecked(options.ChosenSheet == i);
  // An option is marked if either group's choice names it, so one mark in each group is possible.
  // AttrNone is 0, a code no option carries, and therefore marks nothing.
  for (auto& [code, o] : attributeOptions)
    o->setChecked(options.VisibleAttribute == code || options.HiddenAttribute == code);
  AutoSkala->setChecked(core::mapEditor.AutoCliffTicked);
  // setText() moves the cursor to the end and drops the selection, so an equal text is left alone.
  // The two map size fields below follow the same rule.
  if (WysSkaly->text() != platform::toUnicode(core::mapEditor.WysSkaly))
    WysSkaly->setText(platform::toUnicode(core::mapEditor.WysSkaly));
  ZPrawej->setChecked(core::mapEditor.ZPrawejTicked);
  UzupelnijSkaleOp->setChecked(options.UzupelnijSkale);
  if (Text1->text() != platform::toUnicode(options.Text1)) Text1->setText(platform::toUnicode(options.Text1));
  if (Text2->text() != platform::toUnicode(options.Text2)) Text2->setText(platform::toUnicode(options.Text2));
  cmdProp->setVisible(options.PropertiesVisible);
  cmdSave->setVisible(options.SendVisible);
  {
    // clear() would report row -1 and overwrite List1Selected before it is read at the end of this
    // block.
    const QSignalBlocker blockList(List1);
    QStringList names;
    for (const std::string& n : options.List1) names << platform::toUnicode(n);
    QStringList shown;
    for (int i = 0; i < List1->count(); ++i) shown << List1->item(i)->text();
    // Names are compared in order, and an unchanged list is not rebuilt, which keeps its scroll
    // position. The selection is set in either case, with -1 for none.
    if (names != shown) {
      List1->clear();
      List1->addItems(names);
    }
    List1->setCurrentRow(options.List1Selected);
  }
  chkAutotile->setChecked(core::mapEditor.AutotileTicked);
  Losuj->setChecked(options.Losuj);
  LosujDrzewoop->setChecked(options.LosujDrzewo);
  LosujKrzakop->setChecked(options.LosujKrzak);
  blockx4->setChecked(options.BlockX4);
  LosujSkaleop->setChecked(options.LosujSkale);
  chkAlwaysTop->setChecked(options.AlwaysOnTop);
  // Set on the window, so child controls without a pointer of their own show the crosshair too.
  setCursor(core::mapEditor.EyeDropper ? Qt::CrossCursor : Qt::ArrowCursor);
  setWindowTitle(platform::toUnicode(options.Caption));
}

}  // namespace

// Makes the window on first use and fills it from the state before the caller sees it. It does not
// show it; that is left to Show().
QWidget& form() {
  if (!window) window.make().refresh();
  return *window;
}

bool loaded() { return window != nullptr; }

// The state is marked first and the window made if necessary. The refresh is for a window that
// already existed and may have missed changes; for one just made it repeats the same values.
void Show() {
  options.Shown = true;
  form();
  Refresh();
  window->show();
}

// Does not make a window merely to hide it; the state is marked either way.
void Hide() {
  options.Shown = false;
  if (window) window->hide();
}

// Resets the state even when no window exists. The local player's tile is copied out beforehand,
// because it lives in the same structure that is about to be replaced.
void Unload() {
  // The next opening makes the window anew from its design: its controls'
  // state goes, the editor's globals and the kept arguments stay.
  const int32_t savedX = EditorSavedX, savedY = EditorSavedY;
  // Assigning into the existing object, not replacing it, keeps references such as EditorSavedX
  // and PaletteShiftDown bound to its members.
  options = EditorOptionsState{};
  EditorSavedX = savedX;
  EditorSavedY = savedY;
  // These values belong to the window's controls but live in the core state, so the assignment
  // above does not reach them. Other fields of that state are left as they are.
  core::mapEditor.LayerOption = EditorLayer::Ground;
  core::mapEditor.AutotileTicked = core::mapEditor.AutoCliffTicked = core::mapEditor.ZPrawejTicked = false;
  core::mapEditor.EyeDropper = false;
  core::mapEditor.WysSkaly = "3";
  // Only packets and the reset unload it, never its own controls: it can go at once.
  window.reset();
}

// Does nothing while there is no window, so tools and brushes can call it freely; a window made
// later picks up the state in form().
void Refresh() {
  if (window) window->refresh();
}

// Answered from the state and not from the check box, so it works without a window.
bool AutotileChecked() { return core::mapEditor.AutotileTicked; }
bool EyeDropperActive() { return core::mapEditor.EyeDropper; }

// Stored first, so that a caption set before the window is made appears with its first refresh.
// Otherwise the next refresh would also bring the old one back.
void SetCaption(const std::string& caption) {
  options.Caption = caption;
  if (window) window->setWindowTitle(platform::toUnicode(caption));
}

}  // namespace frmMapEditor

// Visibility has to be read before the flag changes, since the change itself hides the window; a
// window that was hidden stays hidden. The result merely repeats the request as 1 or 0 and does
// not report whether the window system followed it.
int32_t SetAlwaysOnTop(QWidget& window, bool onTop) {
  const bool shown = window.isVisible();
  window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  // A changed flag hides the window; it comes back where it was.
  if (shown) window.show();
  return onTop ? 1 : 0;
}

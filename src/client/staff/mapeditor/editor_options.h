// The map editor's own state: where the editor opened, the palette's square
// and picture, the options and ticks of its window that the tools read, the
// whole-map controls, and the attribute arguments the attribute dialogs keep.
// The window writes it as its controls change and shows it again after a tool
// or a brush changed it (frmMapEditor::Refresh).
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mapeditor {

// Attribute codes the editor writes.
enum AttributeCode : uint8_t {
  AttrNone = 0,
  AttrBlocked = 1,
  AttrWarp = 2,
  AttrItem = 3,
  AttrNpcAvoid = 4,
  AttrKey = 5,
  AttrHeal = 7,
  AttrKill = 8,
  AttrShop = 9,
  AttrClassBlock = 10,
  AttrArena = 11,
  AttrSprite = 13,
  AttrDoor = 15,
  AttrChest = 17,
  AttrClassChange = 18,
  AttrScripted = 19,
  AttrHouse = 21,
  AttrBank = 23,
  AttrGuildBlock = 25,
  AttrGrapple = 26,
  AttrWalkThrough = 27,
  AttrClick = 30,
};

// The options of the frame "Atrybuty"; the others lie in "Dawne Atrybuty".
bool inVisibleGroup(uint8_t code);
// A code the editor writes (one of the options).
bool isAttributeOption(uint8_t code);

struct EditorOptionsState {
  // The local player's tile when the editor opened.
  int32_t EditorSavedX = 0;
  int32_t EditorSavedY = 0;

  // The selection square shpSelected in palette pixels, multiples of 32.
  int32_t SelLeft = 0;
  int32_t SelTop = 0;
  int32_t SelWidth = 32;
  int32_t SelHeight = 32;
  bool PaletteShiftDown = false;
  // The palette picture picBackSelect: what it holds, its top and height.
  std::optional<QImage> Picture;
  int32_t PictureOffsetY = 0;  // the pixel row of the sheet the picture starts at
  int32_t PictureTop = 0;
  int32_t PictureHeight = 0;
  // picBack's width, 512 from the editor's opening on.
  int32_t FrameWidth = 0;
  int32_t ScrollValue = 0;
  int32_t ScrollMax = 512;
  std::string Kordy = "Kordy";
  // The chosen sheet option, -1 when none is marked.
  int32_t ChosenSheet = 0;

  // The chosen option of each attribute group, AttrNone for none.
  uint8_t VisibleAttribute = AttrBlocked;
  uint8_t HiddenAttribute = AttrNone;

  bool Losuj = false;          // "Losuj kwiatek"
  bool LosujDrzewo = false;    // "Losuj drzewo"
  bool LosujKrzak = false;     // "Losuj krzak"
  bool LosujSkale = false;     // "Losuj skałę"
  bool BlockX4 = false;        // "Block x4"
  bool UzupelnijSkale = false; // "Uzupełnij skałę", follows "Auto skała"
  bool AlwaysOnTop = false;    // "Zawsze na wierzchu"

  std::string Text1;  // map size X
  std::string Text2;  // map size Y
  std::vector<std::string> List1;  // own map files
  int32_t List1Selected = -1;
  bool PropertiesVisible = false;  // "Właściwości"
  // The frames "Warstwy", "Tile Sheet" and "Atrybuty".
  bool LayersVisible = true;
  bool SheetsVisible = true;
  bool AttribsVisible = false;
  bool SendVisible = false;        // "Wyślij na serwer"
  bool Shown = false;
  std::string Caption = "Map Editor";
  bool operator==(const EditorOptionsState&) const = default;
};

// What the attribute dialogs keep for painting and the fill; never saved.
struct AttributeArgsState {
  int32_t EditorWarpMap = 0;
  int32_t EditorWarpX = 0;
  int32_t EditorWarpY = 0;
  int32_t EditorItemNum = 0;
  int32_t EditorItemValue = 0;
  int32_t EditorKeyItem = 0;
  int32_t EditorKeyTake = 0;
  int32_t EditorShopNum = 0;
  uint8_t EditorBlockClass1 = 0;
  uint8_t EditorBlockClass2 = 0;
  uint8_t EditorBlockClass3 = 0;
  uint8_t EditorArenaMap = 0;
  uint8_t EditorArenaX = 0;
  uint8_t EditorArenaY = 0;
  int32_t EditorSpriteChangeSprite = 0;
  int32_t EditorSpriteChangeItem = 0;
  int32_t EditorSpriteChangeCost = 0;
  int32_t EditorHouseItem = 0;
  int32_t EditorHouseCost = 0;
  int32_t EditorClassChangeClass = 0;
  int32_t EditorClassChangeReq = 0;
  int32_t EditorScriptNum = 0;
  int16_t EditorClickScript = 0;
  std::string EditorGuildName;  // no tile carries it
  bool operator==(const AttributeArgsState&) const = default;
};

extern EditorOptionsState options;
extern AttributeArgsState attributeArgs;
// Back to program start.
void clearEditorOptions();

}  // namespace mapeditor

inline int32_t& EditorSavedX = mapeditor::options.EditorSavedX;
inline int32_t& EditorSavedY = mapeditor::options.EditorSavedY;
inline bool& PaletteShiftDown = mapeditor::options.PaletteShiftDown;

inline int32_t& EditorWarpMap = mapeditor::attributeArgs.EditorWarpMap;
inline int32_t& EditorWarpX = mapeditor::attributeArgs.EditorWarpX;
inline int32_t& EditorWarpY = mapeditor::attributeArgs.EditorWarpY;
inline int32_t& EditorItemNum = mapeditor::attributeArgs.EditorItemNum;
inline int32_t& EditorItemValue = mapeditor::attributeArgs.EditorItemValue;
inline int32_t& EditorKeyItem = mapeditor::attributeArgs.EditorKeyItem;
inline int32_t& EditorKeyTake = mapeditor::attributeArgs.EditorKeyTake;
inline int32_t& EditorShopNum = mapeditor::attributeArgs.EditorShopNum;
inline uint8_t& EditorBlockClass1 = mapeditor::attributeArgs.EditorBlockClass1;
inline uint8_t& EditorBlockClass2 = mapeditor::attributeArgs.EditorBlockClass2;
inline uint8_t& EditorBlockClass3 = mapeditor::attributeArgs.EditorBlockClass3;
inline uint8_t& EditorArenaMap = mapeditor::attributeArgs.EditorArenaMap;
inline uint8_t& EditorArenaX = mapeditor::attributeArgs.EditorArenaX;
inline uint8_t& EditorArenaY = mapeditor::attributeArgs.EditorArenaY;
inline int32_t& EditorSpriteChangeSprite = mapeditor::attributeArgs.EditorSpriteChangeSprite;
inline int32_t& EditorSpriteChangeItem = mapeditor::attributeArgs.EditorSpriteChangeItem;
inline int32_t& EditorSpriteChangeCost = mapeditor::attributeArgs.EditorSpriteChangeCost;
inline int32_t& EditorHouseItem = mapeditor::attributeArgs.EditorHouseItem;
inline int32_t& EditorHouseCost = mapeditor::attributeArgs.EditorHouseCost;
inline int32_t& EditorClassChangeClass = mapeditor::attributeArgs.EditorClassChangeClass;
inline int32_t& EditorClassChangeReq = mapeditor::attributeArgs.EditorClassChangeReq;
inline int32_t& EditorScriptNum = mapeditor::attributeArgs.EditorScriptNum;
inline int16_t& EditorClickScript = mapeditor::attributeArgs.EditorClickScript;
inline std::string& EditorGuildName = mapeditor::attributeArgs.EditorGuildName;

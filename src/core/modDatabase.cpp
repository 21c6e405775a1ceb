#include "core/modDatabase.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/modGameLogic.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void u8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void i16(int16_t v) { le(static_cast<uint16_t>(v), 2); }
  void i32(int32_t v) { le(static_cast<uint32_t>(v), 4); }
  void text(const std::string& v, size_t length) { out_ += core::fixedText(v, length); }

 private:
  void le(uint32_t v, int bytes) {
    char buf[4];
    for (int i = 0; i < bytes; ++i) buf[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    out_.append(buf, static_cast<size_t>(bytes));
  }
  std::string& out_;
};

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  size_t left() const { return in_.size() - pos_; }
  uint8_t u8() { return static_cast<uint8_t>(in_[pos_++]); }
  int16_t i16() { return static_cast<int16_t>(le(2)); }
  int32_t i32() { return static_cast<int32_t>(le(4)); }
  std::string text(size_t length) {
    std::string v(in_.substr(pos_, length));
    pos_ += length;
    return v;
  }

 private:
  uint32_t le(int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(in_[pos_++])) << (8 * i);
    return v;
  }
  std::string_view in_;
  size_t pos_ = 0;
};

constexpr size_t MaxXOffset = 155;
constexpr size_t NpcCopies = 100;

void writeTile(Writer& w, const TileRec& t) {
  w.i32(t.Ground);
  w.i32(t.Mask);
  w.i32(t.Mask2);
  w.i32(t.Fringe);
  w.i32(t.Fringe2);
  w.u8(t.Type);
  w.i32(t.Data1);
  w.i32(t.Data2);
  w.i32(t.Data3);
  w.i32(t.Light);
  w.u8(t.GroundSet);
  w.u8(t.MaskSet);
  w.u8(t.Mask2Set);
  w.u8(t.FringeSet);
  w.u8(t.Fringe2Set);
}

void readTile(Reader& r, TileRec& t) {
  t.Ground = r.i32();
  t.Mask = r.i32();
  t.Mask2 = r.i32();
  t.Fringe = r.i32();
  t.Fringe2 = r.i32();
  t.Type = r.u8();
  t.Data1 = r.i32();
  t.Data2 = r.i32();
  t.Data3 = r.i32();
  t.Light = r.i32();
  t.GroundSet = r.u8();
  t.MaskSet = r.u8();
  t.Mask2Set = r.u8();
  t.FringeSet = r.u8();
  t.Fringe2Set = r.u8();
}

int32_t peekI32(std::string_view bytes, size_t at) {
  Reader r(bytes.substr(at, 4));
  return r.i32();
}

std::string defaultMapName(int32_t n) { return "maps\\map" + std::to_string(n) + ".dat"; }

bool validMapNumber(int32_t n) { return n >= 0 && static_cast<size_t>(n) < Map.size(); }

// A given load path is a whole file name; one inside the program folder is
// still matched regardless of letter case.
fs::path loadPath(const std::string& path) {
  fs::path given(platform::normalizeSeparators(path));
  if (!given.is_absolute()) return platform::programPath(path);
  fs::path rel = given.lexically_relative(platform::programFolder());
  if (!rel.empty() && *rel.begin() != "..") return platform::programPath(rel.generic_string());
  return given;
}

void clearMapRecord(MapRec& map, int maxX, int maxY) {
  map.Name = std::string(40, ' ');
  map.Revision = 0;
  map.Moral = 0;
  map.Up = map.Down = map.Left = map.Right = 0;
  map.Indoors = 0;
  for (int y = 0; y <= maxY; ++y)
    for (int x = 0; x <= maxX; ++x)
      if (map.HasTile(x, y)) map.Tile(x, y) = TileRec{};
}

}  // namespace

namespace core {

void createMapStore() { Map.assign(MaxMapStore + 1, MapRec{}); }

std::string encodeMapFile(const MapRec& m) {
  std::string out;
  const int maxX = std::clamp(m.MaxX, -1, MapMaxSize);
  const int maxY = std::clamp(m.MaxY, -1, MapMaxSize);
  out.reserve(MapHeaderBytes + MapCellBytes * static_cast<size_t>(maxX + 1) * static_cast<size_t>(maxY + 1));
  Writer w(out);
  w.text(m.Name, 40);
  w.i32(m.Revision);
  w.u8(m.Moral);
  w.i32(m.Up);
  w.i32(m.Down);
  w.i32(m.Left);
  w.i32(m.Right);
  w.text(m.Music, 40);
  w.i32(m.BootMap);
  w.u8(m.BootX);
  w.u8(m.BootY);
  w.i32(m.SpareLong);
  w.u8(m.Indoors);
  w.text(m.SpareText, 40);
  w.u8(m.SpareByte);
  w.i16(m.Weather);
  w.i32(m.MaxX);
  w.i32(m.MaxY);
  // The position blocks are stored a hundred times over; readers take the last.
  for (size_t copy = 0; copy < NpcCopies; ++copy)
    for (int i = 1; i <= MaxMapNpcs; ++i) w.u8(m.NpcX[i]);
  for (size_t copy = 0; copy < NpcCopies; ++copy)
    for (int i = 1; i <= MaxMapNpcs; ++i) w.u8(m.NpcY[i]);
  for (int i = 1; i <= MaxMapNpcs; ++i) w.i32(m.Npc[i]);
  for (int x = 0; x <= maxX; ++x)
    for (int y = 0; y <= maxY; ++y) writeTile(w, m.Tile(x, y));
  return out;
}

bool decodeMapFile(std::string_view bytes, MapRec& m) {
  if (bytes.size() < MapHeaderBytes) return false;
  const int32_t storedX = peekI32(bytes, MaxXOffset);
  const int32_t storedY = peekI32(bytes, MaxXOffset + 4);
  if (storedX < 0 || storedX > MapMaxSize || storedY < 0 || storedY > MapMaxSize) return false;
  // A stored 0 is read as 30, but the writer wrote the cells of the stored
  // size; those are what the file must hold. The cells beyond them stay 0.
  const size_t storedCells = static_cast<size_t>(storedX + 1) * static_cast<size_t>(storedY + 1);
  if (bytes.size() < MapHeaderBytes + MapCellBytes * storedCells) return false;

  Reader r(bytes);
  MapRec loaded;
  loaded.Name = r.text(40);
  loaded.Revision = r.i32();
  loaded.Moral = r.u8();
  loaded.Up = r.i32();
  loaded.Down = r.i32();
  loaded.Left = r.i32();
  loaded.Right = r.i32();
  loaded.Music = r.text(40);
  loaded.BootMap = r.i32();
  loaded.BootX = r.u8();
  loaded.BootY = r.u8();
  loaded.SpareLong = r.i32();
  loaded.Indoors = r.u8();
  loaded.SpareText = r.text(40);
  loaded.SpareByte = r.u8();
  loaded.Weather = r.i16();
  loaded.MaxX = r.i32();
  loaded.MaxY = r.i32();
  if (loaded.MaxX == 0) loaded.MaxX = 30;
  if (loaded.MaxY == 0) loaded.MaxY = 30;
  for (size_t copy = 0; copy < NpcCopies; ++copy)
    for (int i = 1; i <= MaxMapNpcs; ++i) loaded.NpcX[i] = r.u8();
  for (size_t copy = 0; copy < NpcCopies; ++copy)
    for (int i = 1; i <= MaxMapNpcs; ++i) loaded.NpcY[i] = r.u8();
  for (int i = 1; i <= MaxMapNpcs; ++i) loaded.Npc[i] = r.i32();
  loaded.CreateGrid(loaded.MaxX + 1, loaded.MaxY + 1);
  for (int x = 0; x <= loaded.MaxX; ++x)
    for (int y = 0; y <= loaded.MaxY; ++y) {
      if (r.left() < MapCellBytes) break;
      readTile(r, loaded.Tile(x, y));
    }
  m = std::move(loaded);
  return true;
}

}  // namespace core

bool SaveMap(int32_t n, const std::string& path) {
  if (!validMapNumber(n)) return false;
  const MapRec& map = Map[static_cast<size_t>(n)];
  // A size no reader accepts is not written.
  if (map.MaxX < 0 || map.MaxX > core::MapMaxSize || map.MaxY < 0 || map.MaxY > core::MapMaxSize) return false;
  // A given path is written under the program folder, with or without a
  // leading separator.
  const size_t start = path.find_first_not_of("\\/");
  const fs::path target =
      platform::programPath(path.empty() ? defaultMapName(n) : path.substr(std::min(start, path.size())));
  const std::string bytes = core::encodeMapFile(map);
  std::error_code ec;
  fs::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool LoadMap(int32_t n, const std::string& path) {
  if (!validMapNumber(n)) return false;
  MapRec& map = Map[static_cast<size_t>(n)];
  const fs::path file = path.empty() ? platform::programPath(defaultMapName(n)) : loadPath(path);
  std::ifstream in(file, std::ios::binary);
  std::string bytes;
  if (in) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // Anything bigger than the largest map is damaged; don't read it whole.
    const auto largest = core::MapHeaderBytes + core::MapCellBytes * (core::MapMaxSize + 1) * (core::MapMaxSize + 1);
    if (!ec && size <= largest) {
      bytes.resize(static_cast<size_t>(size));
      in.read(bytes.data(), static_cast<std::streamsize>(size));
      bytes.resize(static_cast<size_t>(in.gcount()));
    }
  }
  if (!bytes.empty() && core::decodeMapFile(bytes, map)) return true;
  map = MapRec{};
  return false;
}

int32_t GetMapRevision(int32_t n) { return validMapNumber(n) ? Map[static_cast<size_t>(n)].Revision : 0; }

void ClearMap(int32_t n) {
  if (!validMapNumber(n)) return;
  // The bounds are those of the local player's map, the map its one caller
  // clears.
  const int32_t current = GetPlayerMap(LocalPlayerIndex);
  int maxX = 0, maxY = 0;
  if (validMapNumber(current)) {
    maxX = Map[static_cast<size_t>(current)].MaxX;
    maxY = Map[static_cast<size_t>(current)].MaxY;
  }
  clearMapRecord(Map[static_cast<size_t>(n)], maxX, maxY);
}

void ClearCurrentMap() {
  const int32_t current = GetPlayerMap(LocalPlayerIndex);
  if (!validMapNumber(current)) return;
  MapRec& map = Map[static_cast<size_t>(current)];
  clearMapRecord(map, map.MaxX, map.MaxY);
}

void ClearMapItem(int32_t n) {
  if (n < 1 || static_cast<size_t>(n) >= MapItem.size()) return;
  MapItemRec& item = MapItem[static_cast<size_t>(n)];
  item.Num = item.Value = item.Field3 = item.Bonus1 = item.Bonus2 = item.Bonus3 = 0;
  item.Rarity = 0;
  item.X = item.Y = 0;
}

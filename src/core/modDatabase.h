// The map store's files (maps\map<N>.dat) and the clearing operations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/modTypes.h"

// Writes Map(n). An empty path means maps\map<n>.dat; otherwise the path is
// taken under the program folder. The file is written beside the target and
// renamed over it, so a failed write leaves the old file. Reports success.
bool SaveMap(int32_t n, const std::string& path);
// Reads Map(n). An empty path means maps\map<n>.dat; otherwise the path is the
// whole file name. A missing, short or damaged file leaves the map cleared with
// revision 0, so the server sends it again. Reports whether the file was good.
bool LoadMap(int32_t n, const std::string& path);
int32_t GetMapRevision(int32_t n);
void ClearMap(int32_t n);
void ClearCurrentMap();
void ClearMapItem(int32_t n);

namespace core {

constexpr size_t MapHeaderBytes = 20563;
constexpr size_t MapCellBytes = 42;
constexpr int MapMaxSize = 255;  // highest MaxX/MaxY a file may hold: positions are bytes

// Creates the map store, maps 0 to 45, all empty.
void createMapStore();
// The map file's bytes for one record.
std::string encodeMapFile(const MapRec& map);
// Fills `map` from a file's bytes; false when the header or length is bad.
bool decodeMapFile(std::string_view bytes, MapRec& map);

}  // namespace core

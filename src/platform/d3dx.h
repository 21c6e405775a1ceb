// The utility object beside the device: textures from picture files (PNG,
// BMP, JPEG, GIF, decoded by Qt) or from the bytes of one in memory, and text
// fonts from font handles.
#pragma once

#include "platform/d3d8.h"
#include "platform/d3dx_font.h"

#include <filesystem>
#include <map>
#include <string>

namespace platform::d3d {

// "Take it from the picture" for sizes, and the default filter.
constexpr int D3dxDefault = -1;
constexpr uint32_t PoolManaged = 1;
constexpr uint32_t FilterNone = 1;
constexpr uint32_t FilterPoint = 2;

class D3DX8 {
 public:
  // Width or height 0 (or D3dxDefault) keeps the picture's own; any other size
  // stretches the picture to it, by nearest pixel with the point filter and
  // smoothly with the default one. Mip levels, usage and pool are accepted
  // for the call's sake: the device samples level 0 only. Colour key 0 (none)
  // is the only one the game uses. Null when the file is missing, empty or no
  // picture, or the size or format is not one a texture can have.
  TexturePtr CreateTextureFromFileEx(Device& device, const std::filesystem::path& file, int width, int height,
                                     int mipLevels, uint32_t usage, uint32_t format, uint32_t pool, uint32_t filter,
                                     uint32_t mipFilter, uint32_t colorKey);
  TexturePtr CreateTextureFromFileInMemoryEx(Device& device, const void* data, size_t length, int width, int height,
                                             int mipLevels, uint32_t usage, uint32_t format, uint32_t pool,
                                             uint32_t filter, uint32_t mipFilter, uint32_t colorKey);
  // Every setting at its default: the picture's size, 32-bit, smooth filter.
  TexturePtr CreateTextureFromFile(Device& device, const std::filesystem::path& file);

  // One font per description and device, made on first use and kept: making
  // a font is what the callers do for every text, and it must cost nothing.
  FontPtr CreateFont(Device& device, const FontDescription& description);

 private:
  std::map<std::pair<Device*, FontDescription>, FontPtr> fonts_;
};

}  // namespace platform::d3d

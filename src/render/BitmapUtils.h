// A small class around one in-memory byte buffer: loads a file into it and
// saves it back, compresses it with LZNT1 or zlib behind a 4-byte length,
// enciphers it with RC4 under a key text, and reads and draws the BMP picture
// it holds. The emoticon editor reads its packed sheet with it: load, decrypt,
// decompress, then draw.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

// A failure the class recorded: 0x80040000 + its number (or the platform's own
// code for file access), the source and the text.
struct BitmapFailure {
  uint32_t Number = 0;
  std::string Source;
  std::string Description;
};

class BitmapUtils {
 public:
  static constexpr uint32_t FailureBase = 0x80040000u;
  static constexpr const char* FailureSource = "Bitmap Utility Class";

  BitmapUtils() = default;
  ~BitmapUtils() { EraseByteData(); }

  // Every operation but SetByteData records its failures and returns normally.
  void LoadBitmap(const std::string& Filename) { LoadByteData(Filename); }
  void SaveBitmap(const std::string& Filename) { SaveByteData(Filename); }
  // Draws the BMP in the buffer at (0, 0) of the image, unscaled.
  void Blt(QImage& hDestDC);
  // LZNT1 behind the 4-byte length; a damaged stream or a length past any
  // picture is recorded and leaves the buffer empty.
  void CompressByteData();
  void DecompressByteData();
  void CompressByteData_ZLib();
  void DecompressByteData_ZLib();
  // The key text is trimmed; an empty one is refused.
  void EncryptByteData(const std::string& key);
  void DecryptByteData(const std::string& key);
  // Refuses a path that exists.
  void SaveByteData(const std::string& Filename);
  void LoadByteData(const std::string& Filename);
  // Copies DataLen bytes; a length of 0 or less throws BitmapFailure (1003).
  void SetByteData(const uint8_t* MemPtr, int32_t DataLen);
  const uint8_t* ByteData() const { return buffer_.empty() ? nullptr : buffer_.data(); }
  int32_t ByteDataLen() const { return static_cast<int32_t>(buffer_.size()); }
  // The BMP size from its information header; 0 when the buffer is too short.
  int32_t ImageHeight() const;
  int32_t ImageWidth() const;
  void EraseByteData() { buffer_.clear(); }

  // No caller in the game reads a failure; tests do.
  const std::vector<BitmapFailure>& failures() const { return failures_; }
  const std::vector<uint8_t>& buffer() const { return buffer_; }

 private:
  bool checkByteLocation(size_t n);
  void record(uint32_t number, std::string text);
  void recordPlatform(int code, std::string text);
  // The picture in the buffer, or a null image after recording why not.
  QImage decodeBitmap();

  std::vector<uint8_t> buffer_;
  std::vector<BitmapFailure> failures_;
};

namespace render {

// The RC4 key the class derives from a key text (Windows-1250 bytes, already
// trimmed): the first 5 bytes of its MD5 digest and 11 zero bytes.
std::vector<uint8_t> bitmapCipherKey(const std::string& key);
// RC4 over the bytes with that key; the same call deciphers.
std::vector<uint8_t> rc4(const std::vector<uint8_t>& key, std::vector<uint8_t> data);

}  // namespace render

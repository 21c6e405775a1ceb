/*
 * Turns a file or a byte block into MD5 text along one path: create a fresh digest, feed it
 * blocks, take the text. The digest object is the shared state, and taking the text destroys it,
 * so feeding or reading without a new CreateHash throws MD5HashError.
 */
#include "updater/MD5Hash.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string withCode(const char* text, int code) { return std::string(text) + std::to_string(code); }

// Closes the file on every way out of HashFile.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// Qt's MD5 needs no provider, so creation cannot fail (ErrNoProvider).
MD5Hash::MD5Hash() = default;

MD5Hash::~MD5Hash() = default;

void MD5Hash::CreateHash() {
  // Each digest starts from a fresh object, so two digests never mix.
  hash_ = std::make_unique<QCryptographicHash>(QCryptographicHash::Md5);
}

void MD5Hash::HashBlock(std::string_view block) {
  if (!hash_) throw MD5HashError(ErrHashBlock, "MD5Hash", withCode("Failed to hash data block, system error ", 0));
  hash_->addData(QByteArrayView(block.data(), static_cast<qsizetype>(block.size())));
}

std::string MD5Hash::GetHashText() {
  if (!hash_) throw MD5HashError(ErrHashValue, "MD5Hash", withCode("Failed to obtain hash value, system error ", 0));
  const QByteArray value = hash_->result();
  hash_.reset();
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(value.size() * 2);
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    // High half first: byte 0x3F gives "3F", and a byte of 0 still gives two digits.
    text += Digits[byte >> 4];
    text += Digits[byte & 0x0F];
  }
  return text;
}

std::string MD5Hash::HashFile(const fs::path& FileName) {
  std::error_code ec;
  // The error code keeps exists from throwing, so a path that cannot be examined counts as missing
  // too.
  if (!fs::exists(FileName, ec)) return {};
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(FileName.c_str(), "rb"));
  if (!file) throw MD5HashError(ErrFileAccess, "MD5Hash", withCode("Path/File access error, system error ", errno));
  CreateHash();
  // Fixed blocks: memory use does not grow with the file.
  std::vector<char> block(BlockSize);
  for (;;) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), file.get());
    if (got > 0) HashBlock(std::string_view(block.data(), got));
    // A short read means end of file or an error, and ferror tells which. A file of exactly 16384
    // bytes needs a second read, which returns 0.
    if (got < block.size()) {
      if (std::ferror(file.get()))
        throw MD5HashError(ErrDeviceIO, "MD5Hash", withCode("Device I/O error, system error ", errno));
      break;
    }
  }
  return GetHashText();
}

std::string MD5Hash::HashBytes(std::string_view Block) {
  CreateHash();
  HashBlock(Block);
  return GetHashText();
}

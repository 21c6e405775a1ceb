// MD5Hash: MD5 digests of files and byte blocks as 32 upper-case hexadecimal
// digits, the form in which the update list stores them.
#pragma once

#include <QCryptographicHash>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// The error a failing digest raises to its caller: number, source and a
// description that ends with the system's error code where there is one.
struct MD5HashError : std::runtime_error {
  MD5HashError(std::uint32_t number, std::string source, const std::string& description)
      : std::runtime_error(description), Number(number), Source(std::move(source)), Description(description) {}
  std::uint32_t Number;
  std::string Source;
  std::string Description;
};

class MD5Hash {
 public:
  // Error numbers, as callers and the update list's check know them.
  static constexpr std::uint32_t ErrNoProvider = 0x8004C352;
  static constexpr std::uint32_t ErrCreateHash = 0x8004C332;
  static constexpr std::uint32_t ErrHashBlock = 0x8004C312;
  static constexpr std::uint32_t ErrHashSize = 0x8004C322;
  static constexpr std::uint32_t ErrHashValue = 0x8004C324;
  // File errors: the file exists but cannot be opened, or a read fails.
  static constexpr std::uint32_t ErrFileAccess = 75;
  static constexpr std::uint32_t ErrDeviceIO = 57;

  static constexpr std::size_t BlockSize = 16384;

  MD5Hash();
  ~MD5Hash();
  MD5Hash(const MD5Hash&) = delete;
  MD5Hash& operator=(const MD5Hash&) = delete;

  // Empty text for a missing file; throws MD5HashError when it exists but
  // cannot be read.
  std::string HashFile(const std::filesystem::path& FileName);
  std::string HashBytes(std::string_view Block);

 private:
  void CreateHash();
  void HashBlock(std::string_view block);
  std::string GetHashText();

  std::unique_ptr<QCryptographicHash> hash_;
};

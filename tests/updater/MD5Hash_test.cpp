/*
 * Checks MD5Hash against published digests and compares its two inputs, bytes and files, with each
 * other. The known digests vouch for HashBytes, which then serves as the reference for files of
 * awkward lengths. The remaining tests reuse one object across files and after errors, since no
 * state may carry over from one hash to the next.
 */
#include "updater/MD5Hash.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace {

struct KnownDigest {
  std::string input;
  std::string digest;
};

// The test suite of RFC 1321, in upper case as the update list stores it.
const KnownDigest Rfc1321[] = {
    {"", "D41D8CD98F00B204E9800998ECF8427E"},
    {"a", "0CC175B9C0F1B6A831C399E269772661"},
    {"abc", "900150983CD24FB0D6963F7D28E17F72"},
    {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
    {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57EDF4A22BE3C955AC49DA2E2107B67A"},
};

std::string pattern(std::size_t size) {
  std::string bytes(size, '\0');
  // i * 131 alone repeats every 256 bytes. Adding i / 7 shifts the value by 36 or 37 over that
  // distance, so the sequence repeats only after 1792 bytes and swapped or repeated stretches are
  // easier to notice. Example: i = 7 gives 917 + 1 = 918, and 918 & 0xFF = 150.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  return bytes;
}

TEST(MD5Hash, BytesAndFilesGiveTheRfc1321Digests) {
  testsupport::TempProgramFolder folder;
  MD5Hash md5;
  for (const auto& known : Rfc1321) {
    SCOPED_TRACE(known.input);
    EXPECT_EQ(md5.HashBytes(known.input), known.digest);
    // The file is overwritten in each round. The empty input makes an empty file, which has a
    // digest of its own, unlike a missing file, which gives empty text.
    folder.write("case.bin", known.input);
    EXPECT_EQ(md5.HashFile(folder.file("case.bin")), known.digest);
  }
}

TEST(MD5Hash, FilesAroundTheBlockSizeHashLikeTheirBytes) {
  testsupport::TempProgramFolder folder;
  MD5Hash md5;
  // The file is read in fixed blocks; lengths at and beside a block edge
  // catch a lost or repeated remainder.
  for (std::size_t size : {std::size_t{1}, MD5Hash::BlockSize - 1, MD5Hash::BlockSize, MD5Hash::BlockSize + 1,
                           3 * MD5Hash::BlockSize, 3 * MD5Hash::BlockSize + 777}) {
    SCOPED_TRACE(size);
    const std::string bytes = pattern(size);
    folder.write("data.bin", bytes);
    const std::string digest = md5.HashFile(folder.file("data.bin"));
    EXPECT_EQ(digest, md5.HashBytes(bytes));
    // Two hexadecimal digits for each of the 16 digest bytes; a dropped leading zero would shorten
    // the text.
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_EQ(digest.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  }
}

TEST(MD5Hash, OneObjectGivesIndependentDigestsOneAfterAnother) {
  testsupport::TempProgramFolder folder;
  folder.write("a.txt", "abc");
  folder.write("b.txt", "message digest");
  MD5Hash md5;
  EXPECT_EQ(md5.HashFile(folder.file("a.txt")), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(md5.HashFile(folder.file("b.txt")), "F96B697D7CB7938D525A2F31AAF161D0");
  // Hashing the first file again after another one shows that the second left nothing behind in
  // the object.
  EXPECT_EQ(md5.HashFile(folder.file("a.txt")), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(MD5Hash, MissingFileGivesEmptyTextAndUnreadableFileRaises) {
  testsupport::TempProgramFolder folder;
  MD5Hash md5;
  // A missing file is an ordinary result and raises nothing; the cases below must raise instead.
  EXPECT_EQ(md5.HashFile(folder.file("nothing.here")), "");

  // A folder exists but is no readable file.
  std::filesystem::create_directory(folder.file("folder"));
  try {
    md5.HashFile(folder.file("folder"));
    // Reached only if HashFile returns. FAIL records the failure and leaves the test without
    // throwing, so the catch below does not see it.
    FAIL() << "no error raised";
  } catch (const MD5HashError& e) {
    EXPECT_EQ(e.Number, MD5Hash::ErrDeviceIO);
    EXPECT_EQ(e.Source, "MD5Hash");
    // Only the fixed start is compared, because the system's error number follows it.
    EXPECT_TRUE(e.Description.starts_with("Device I/O error, system error ")) << e.Description;
  }

  // Root reads any file, so the denied open is checked only as a user.
  if (geteuid() != 0) {
    folder.write("locked.bin", "secret");
    std::filesystem::permissions(folder.file("locked.bin"), std::filesystem::perms::none);
    try {
      md5.HashFile(folder.file("locked.bin"));
      FAIL() << "no error raised";
    } catch (const MD5HashError& e) {
      // A refused open has its own number, distinct from the device error of a file that cannot be
      // read.
      EXPECT_EQ(e.Number, MD5Hash::ErrFileAccess);
      EXPECT_TRUE(e.Description.starts_with("Path/File access error, system error ")) << e.Description;
    }
  }
  // The object is still usable after an error.
  EXPECT_EQ(md5.HashBytes("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

}  // namespace

/*
 * Checks that a table of 65536 entries constructs an entry only on a write through the mutable
 * operator, and that create and assign reset or fill it whole.
 */
#include "core/record_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The default name is 20 spaces, not an empty string, so an unwritten entry must read as a
// default-built Rec rather than zeroed memory.
struct Rec {
  std::string Name = std::string(20, ' ');
  int Value = 0;
};

TEST(RecordTable, EntriesAreMadeOnlyWhenWrittenAndReadAsEmptyBefore) {
  core::RecordTable<Rec> t;
  t.create(65536);
  EXPECT_EQ(t.size(), 65536u);
  EXPECT_EQ(t.made(), 0u);

  const core::RecordTable<Rec>& seen = t;
  EXPECT_EQ(seen[65535].Name, std::string(20, ' '));
  EXPECT_EQ(seen[65535].Value, 0);
  EXPECT_EQ(t.made(), 0u);  // reading through a const table makes nothing

  t[7].Value = 3;
  t[7].Name = "Miecz";
  EXPECT_EQ(seen[7].Value, 3);
  EXPECT_EQ(seen[7].Name, "Miecz");
  EXPECT_EQ(seen[8].Value, 0);
  EXPECT_EQ(t.made(), 1u);

  // Made anew: every entry empty again.
  t.create(10);
  EXPECT_EQ(t.size(), 10u);
  EXPECT_EQ(t.made(), 0u);
  EXPECT_EQ(seen[7].Value, 0);
}

TEST(RecordTable, AssignFillsEveryEntryAsAVectorDoes) {
  core::RecordTable<Rec> t;
  t.assign(3, Rec{"x", 5});
  EXPECT_EQ(t.made(), 3u);
  EXPECT_EQ(t[2].Value, 5);
  t[2].Value = 6;
  EXPECT_EQ(t[1].Value, 5);  // each entry its own copy
  t.clear();
  EXPECT_TRUE(t.empty());
}

}  // namespace

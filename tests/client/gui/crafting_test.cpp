// What the crafting grid makes: upgrades, repairs and the fixed recipes, the
// caption and request value, and the mode each leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/craft_window.h"
#include "mainwindow/client_state.h"
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

class Crafting : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    MaxPlayers = 2;
    MaxItems = 220;
    core::createLimitTables();
    LocalPlayerIndex = 1;
    for (int n = 160; n <= 210; ++n) Item[static_cast<size_t>(n)].Name = " I" + std::to_string(n) + " ";
    Item[50].Name = "Miecz";
    Item[50].Type = 1;
    Item[51].Name = platform::cp("Hełm");
    Item[51].Type = 19;
    Item[52].Name = "Kamyk";
    Item[52].Type = 15;
    ClearCraftGrid();
  }
  // Bag slots 1, 2, ... hold the items, one piece each, in grid cells 1, 2, ...
  static void fill(const std::vector<int32_t>& items) {
    ClearCraftGrid();
    int32_t s = 1;
    for (int32_t item : items) {
      Player[1].Inv[static_cast<size_t>(s)].Num = item;
      Player[1].Inv[static_cast<size_t>(s)].Value = 1;
      CraftSlot[static_cast<size_t>(s)].Id = s;
      ++s;
    }
  }
};

TEST_F(Crafting, TheFixedRecipes) {
  struct Case {
    std::vector<int32_t> grid;
    std::string made;  // "" for no match
  } cases[] = {
      {{183, 180, 201}, "165"},
      {{201, 183, 180, 185}, "166"},
      {{183, 180, 201, 185, 193}, "167"},
      {{182, 180, 201}, "168"},
      {{182, 180, 201, 184}, "169"},
      {{182, 180, 201, 184, 195}, "170"},
      {{186, 201, 183, 187}, "203"},
      {{181, 201, 188, 194}, "205"},
      {{181, 201, 188, 196}, "206"},
      {{182, 201, 189, 191, 192}, "204"},
      {{185, 201, 181, 189}, "207"},
      {{185, 201, 186, 191}, "208"},
      {{185, 201, 196, 181}, "209"},
      // Twice an ingredient is still the recipe.
      {{183, 183, 180, 201}, "165"},
      // A missing ingredient, or anything else in the grid, matches nothing.
      {{183, 180}, ""},
      {{183, 180, 201, 52}, ""},
      {{183, 180, 201, 0}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    fill(c.grid);
    gui::testing::craftWindow().CraftMode = 1;
    EXPECT_EQ(GetCraftResult(true), c.made) << ::testing::PrintToString(c.grid);
    // A recipe or nothing is never an upgrade or a repair.
    EXPECT_EQ(CraftMode, 0) << ::testing::PrintToString(c.grid);
    const std::string caption = c.made.empty() ? "" : "I" + c.made;
    EXPECT_EQ(GetCraftResult(false), caption) << ::testing::PrintToString(c.grid);
  }
}

TEST_F(Crafting, AnIngredientWithNoPiecesDoesNotCount) {
  fill({183, 180, 201});
  Player[1].Inv[2].Value = 0;
  EXPECT_EQ(GetCraftResult(true), "");
}

TEST_F(Crafting, UpgradesAndRepairsNameTheFirstPieceOfEquipment) {
  struct Case {
    std::vector<int32_t> grid;
    std::string request;
    std::string caption;
    int mode;
  } cases[] = {
      {{179, 50}, "2", "Ulepsz Miecz", 1},
      {{51, 179}, "1", "Ulepsz Hełm", 1},
      {{200, 50}, "2", "Napraw Miecz", 2},
      // Two pieces of one item: the first is named.
      {{179, 50, 50}, "2", "Ulepsz Miecz", 1},
      // Two different pieces, a stranger, or no stone: nothing.
      {{179, 50, 51}, "", "", 0},
      {{179, 50, 52}, "", "", 0},
      {{50}, "", "", 0},
      {{179, 52}, "", "", 0},
  };
  for (const Case& c : cases) {
    fill(c.grid);
    EXPECT_EQ(GetCraftResult(true), c.request) << ::testing::PrintToString(c.grid);
    EXPECT_EQ(CraftMode, c.mode) << ::testing::PrintToString(c.grid);
    EXPECT_EQ(GetCraftResult(false), platform::cp(c.caption)) << ::testing::PrintToString(c.grid);
  }
}

TEST_F(Crafting, AnUpgradeGridTurnedIntoARecipeSendsNoMode) {
  fill({179, 50});
  EXPECT_EQ(GetCraftResult(false), "Ulepsz Miecz");
  EXPECT_EQ(CraftMode, 1);
  // The cells are replaced one by one with a recipe.
  Player[1].Inv[1].Num = 183;
  Player[1].Inv[2].Num = 180;
  Player[1].Inv[3] = {};
  Player[1].Inv[3].Num = 201;
  Player[1].Inv[3].Value = 1;
  CraftSlot[3].Id = 3;
  EXPECT_EQ(GetCraftResult(true), "165");
  EXPECT_EQ(CraftMode, 0);
}

}  // namespace

// The tables the animation tests start from: a list as "maxinfo" makes it,
// four players and a spell table as large as the list.
#pragma once

#include "core/modTypes.h"
#include "render/animations.h"

namespace testsupport {

inline void makeAnimationTables() {
  core::resetGameState();
  MaxAnimations = 150;
  MaxSpells = 150;
  MaxPlayers = 4;
  core::createLimitTables();
  CreateAnimationTable();
  Spell.create(151);
}

}  // namespace testsupport

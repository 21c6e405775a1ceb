/*
 * Answers GameLoop by only noting the call; no frames start.
 */
#include "game/game_seams.h"

#include "platform/seam_log.h"

void GameLoop() { platform::noteSeamCall("GameLoop"); }

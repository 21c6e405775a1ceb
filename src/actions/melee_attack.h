// The local player's attacks.
#pragma once

// The attack step of a game frame.
void CheckAttack();

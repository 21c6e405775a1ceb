#include "net/combat_packets.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "net/compose.h"
#include "net/modClientTCP.h"

using net::num;

void SendMeleeAttack(int32_t dir, int32_t npc, int32_t player) {
  SendData(net::packet("5", {num(dir), "0", "0", num(npc), num(player)}));
}

void SendRangedAttack(int32_t x, int32_t y, int32_t kind, int32_t target) {
  SendData(net::packet("28", {num(x), num(y), num(kind), num(target)}));
}

void SendChooseTarget(int32_t kind, int32_t index) { SendData(net::packet("42", {num(kind), num(index)})); }
void SendProjectileHit(int32_t hitValue) { SendData(net::packet("36", {num(hitValue)})); }

void SendArrowHit(int32_t kind, int32_t target, int32_t x, int32_t y) {
  SendData(net::packet("arrowhit", {num(kind), num(target), num(x), num(y)}));
}

void SendLoadSkill(int32_t skill) {
  SendData(net::packet("load_skill", {num(skill), num(GetPlayerX(LocalPlayerIndex)), num(GetPlayerY(LocalPlayerIndex)),
                                      num(GetPlayerDir(LocalPlayerIndex))}));
}

void SendUseSkill(int32_t skill) { SendData(net::packet("use_skill", {num(skill), "0"})); }
void SendSaveSkill(int32_t barSlot, int32_t skill) { SendData(net::packet("saveskill", {num(barSlot), num(skill)})); }
void SendOpenSkillWindow() { SendData(net::packet("open_windowskill", {"0", "0"})); }

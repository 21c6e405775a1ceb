/*
 * Applies the packets about elements, skills, casts and timed effects. Values are read and checked
 * first, including end times worked out from the clock, and stored only if the packet held. Skill
 * numbers are tested with inSkillTable() before they index the skill table; in most handlers a
 * number outside it is logged and dropped without marking the packet malformed. Effects live in
 * the ActiveEffect list, which onEffectStart() fills and onEffectEnd() empties.
 */
#include "dispatch/skill_packets.h"

#include <array>

#include "actions/action_timers.h"
#include "actions/melee_attack.h"
#include "actions/skills_targeting.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "gui/frame_counter.h"
#include "platform/clock.h"
#include "render/animations.h"

namespace dispatch {
namespace {

// The player slot of field n, read as a strict number; nullptr marks the
// packet malformed.
PlayerRec* strictSlot(PacketReader& f, size_t n, int32_t& p) {
  // No range is given, so playerSlot() decides. An earlier failed read also gives nullptr,
  // whatever this field holds.
  p = f.strictInt32(n);
  if (!f.ok()) return nullptr;
  PlayerRec* rec = core::playerSlot(p);
  f.require(rec != nullptr);
  return rec;
}

bool inSkillTable(int32_t s) { return s >= SkillDefLow && s <= SkillDefHigh; }

struct ElementFlash {
  const char* sound;
  int32_t sheet;
  int32_t frameTime;
};
// Entry 0 only fills the place, so elements 1 to 4 can index the table directly.
constexpr std::array<ElementFlash, 5> ElementFlashes{{
    {"", 0, 0},
    {"magic30.wav", 31, 40},
    {"magic25.wav", 48, 80},
    {"Teleport.wav", 47, 80},
    {"explode.wav", 49, 80},
}};

}  // namespace

void onElement(PacketReader& f) {
  const int32_t element = f.strictInt32(1);
  int32_t p = 0;
  PlayerRec* rec = strictSlot(f, 2, p);
  if (!f.ok() || !rec) return;
  rec->Element = element;
}

void onElementSkill(PacketReader& f) {
  const int32_t element = f.strictInt32(1);
  const int32_t skill = f.strictInt32(2);
  // This only marks the packet; reading goes on, and the ok() test below keeps a bad skill from
  // indexing ElementSkills.
  f.require(skill >= 1 && skill <= 5);
  int32_t p = 0;
  PlayerRec* rec = strictSlot(f, 3, p);
  const int32_t level = f.strictInt32(4);
  if (!f.ok() || !rec) return;
  rec->Element = element;
  rec->ElementSkills[static_cast<size_t>(skill)] = level;
  // The fourth skill of the fourth element hides its holder.
  if (element == 4 && skill == 4) rec->FigureHidden = level;
}

void onElementActivation(PacketReader& f) {
  const int32_t element = f.strictInt32(1);
  int32_t p = 0;
  PlayerRec* rec = strictSlot(f, 2, p);
  if (!f.ok() || !rec) return;
  // The fade starts for every well-formed packet. An element outside 1..4, such as 0, gets nothing
  // more: no sound, no animation, and the player's element stays as it was.
  gui::startFadeOverlay();
  if (element < 1 || element > 4) return;
  const ElementFlash& flash = ElementFlashes[static_cast<size_t>(element)];
  PlaySound("whoosh03.wav", false, false, false);
  PlaySound(flash.sound, false, false, false);
  AddAnimation(AnimationArgs{.Slot = flash.sheet,
                             .Anim = flash.sheet,
                             .FrameTime = flash.frameTime,
                             .Cycles = 1,
                             .X = GetPlayerX(p),
                             .Y = GetPlayerY(p) - 1,
                             .Size = 2,
                             .Target = 0,
                             .Alpha = 255});
  rec->Element = element;
}

void onAutoAttack(PacketReader&) { actions::toggleAutoAttack(); }

void onSkillLearned(PacketReader& f) {
  const int32_t skill = f.strictInt32(1);
  const uint8_t level = f.byte(2);
  if (!f.ok()) return;
  if (!inSkillTable(skill)) {
    qCWarning(lcDispatch) << "skill outside the skill table dropped:" << skill;
    return;
  }
  // The first entry with Id 0 takes the skill, starting from 1. Both limits keep the index inside
  // SkillList; when no entry is free the packet changes nothing.
  for (int i = 1; i <= MaxPlayerSkills && i < static_cast<int>(SkillList.size()); ++i) {
    if (SkillList[static_cast<size_t>(i)].Id != 0) continue;
    AddSkillSlot(skill, i, level);
    return;
  }
}

void onSkillBarSlot(PacketReader& f) {
  const int32_t slot = f.strictInt32(1);
  // A bad slot makes the packet malformed, while a bad skill below is only logged and dropped.
  f.require(slot >= 1 && slot <= 9);
  const int32_t skill = f.strictInt32(2);
  if (!f.ok()) return;
  if (!inSkillTable(skill)) {
    qCWarning(lcDispatch) << "skill outside the skill table dropped:" << skill;
    return;
  }
  // The skill goes first here, the reverse of the packet's order.
  SetEffectBarSlot(skill, slot);
}

void onKnownSpell(PacketReader& f) {
  const int32_t spell = f.int32(1);
  PlayerRec* self = core::playerSlot(LocalPlayerIndex);
  if (!f.ok() || !f.require(self != nullptr)) return;
  // Entry 1 is the one written whatever the spell, so each packet replaces the one before.
  self->Spells[1] = spell;
}

void onCastStart(PacketReader& f) {
  // Both readings of the first two fields must agree.
  const int32_t s = f.int32(1);
  // int32() accepts a leading number and the strict reading does not, so "12abc" gives 12 first
  // and then fails the packet.
  f.require(f.strictInt32(1) == s && inSkillTable(s));
  const int32_t castTime = f.int32(2);
  f.require(f.strictInt32(2) == castTime);
  const int32_t cooldown = f.strictInt32(3);
  int32_t p = 0;
  PlayerRec* rec = strictSlot(f, 4, p);
  const int32_t now = platform::signedTickCount();
  // Added in 64 bits so that it cannot wrap: a tick of 2147483000 plus 1500 gives 2147484500, over
  // the 32-bit limit of 2147483647, and the packet is refused.
  const int32_t poseTick = f.fitInt32(int64_t{now} + castTime);
  // Only the own cast starts a cooldown.
  const int32_t cooldownEnd = p == LocalPlayerIndex ? f.fitInt32(int64_t{now} + cooldown) : 0;
  // Both end times are checked by now, so a time that does not fit leaves the record untouched.
  if (!f.ok() || !rec) return;
  const SkillDefRec& def = SkillDef(s);
  rec->CastTime = castTime;
  rec->CastElapsed = 0;
  rec->CastText = def.Name + "!";
  rec->CastBarTime = 1500;
  rec->CastBarFade = 0;
  rec->ActionState = def.Pose;
  rec->ActionTick = poseTick;
  rec->CastValue = s;
  // For other players the cooldown field must still be a number, but it is not used.
  if (p == LocalPlayerIndex) {
    SkillDef(s).CooldownEnd = cooldownEnd;
    actions::noteOwnCastStart(now);
  }
}

void onEffectStart(PacketReader& f) {
  const int32_t e = f.strictInt32(1);
  const uint8_t level = f.strictByte(2);
  const int32_t duration = f.strictInt32(3);
  const int32_t expires = f.fitInt32(int64_t{platform::signedTickCount()} + duration);
  if (!f.ok()) return;
  // Called before the tests below, so it also gets effects outside the skill table and effects
  // weaker than the listed one.
  actions::startEffectTimer(e, expires);
  if (!inSkillTable(e)) {
    qCWarning(lcDispatch) << "effect outside the skill table not listed:" << e;
    return;
  }
  auto fill = [&](ActiveEffectRec& entry) {
    entry.EffectId = e;
    entry.ExpiresAt = expires;
    entry.Level = level;
    entry.Kind = SkillDef(e).Kind;
  };
  // The whole list is searched for the effect before a free entry is taken. With entry 1 free and
  // the effect in entry 3, a single pass would list it twice.
  for (int i = 1; i <= MaxActiveEffects; ++i) {
    ActiveEffectRec& entry = ActiveEffect[static_cast<size_t>(i)];
    // An equal level renews the expiry: level 3 over 3 refills the entry, level 2 over 3 leaves
    // it.
    if (entry.EffectId != e) continue;
    // A weaker effect does not replace a stronger one.
    if (level >= entry.Level) fill(entry);
    return;
  }
  // When every entry is taken, the effect is not listed.
  for (int i = 1; i <= MaxActiveEffects; ++i) {
    ActiveEffectRec& entry = ActiveEffect[static_cast<size_t>(i)];
    if (entry.EffectId != 0) continue;
    fill(entry);
    return;
  }
}

void onEffectEnd(PacketReader& f) {
  const int32_t e = f.strictInt32(1);
  if (!f.ok()) return;
  for (int i = 1; i <= MaxActiveEffects; ++i) {
    ActiveEffectRec& entry = ActiveEffect[static_cast<size_t>(i)];
    // The entry is emptied in place and the others do not move up, so gaps can arise, which
    // onEffectStart() fills again.
    if (entry.EffectId == e) entry = {};
  }
}

}  // namespace dispatch

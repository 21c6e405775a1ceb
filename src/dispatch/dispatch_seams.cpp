/*
 * Placeholder bodies: four of them only record their own name through noteSeamCall, while
 * ClearAnimation ignores its argument and records nothing.
 */
#include "dispatch/dispatch_seams.h"

#include "platform/seam_log.h"

void LayoutSkillSlots() { platform::noteSeamCall("LayoutSkillSlots"); }
void InitSkillTable() { platform::noteSeamCall("InitSkillTable"); }
void CreateAnimationTable() { platform::noteSeamCall("CreateAnimationTable"); }
void CreateInvRowTable() { platform::noteSeamCall("CreateInvRowTable"); }
void ClearAnimation(int32_t) {}

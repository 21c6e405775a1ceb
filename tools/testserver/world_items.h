// The sample world's items: one table that the map transfer, the item editor's
// chooser and its "edititem" answer all send from.
#pragma once

#include <string>
#include <vector>

namespace testserver {

// How many items the world's "maxinfo" allows.
constexpr int SampleItemLimit = 100;
// Items 1 to this are defined; the meadow holds 1, 2 and 3 (arrows) from the start, 5 is the ring on the road,
// 6 the worn axe, 7 the potions, 8 the archer's bow.
int sampleItemCount();
// The fields of "17" and "edititem" after the name: item n of the sample, or an empty record.
std::vector<std::string> sampleItemFields(int n);
// The strength item n adds while worn (0 for an item not defined).
int sampleItemStrength(int n);
// Whether item n comes in stacks of many pieces.
bool sampleItemStackable(int n);

}  // namespace testserver

// The upload: the quest file sent to the server key by key as
// "wyslijzadanie", every key that holds a value, in a fixed order.
#pragma once

#include <cstdint>
#include <string>

// Sends the quest file with the upload's number and the author's login
// (empty for one's own quest); a non-empty `authorLabel` goes as "Autor" in
// place of the file's. The file is read once, before the first key goes.
// True when the connection stayed up throughout; nothing goes while it is down.
bool SendQuestFile(int32_t number, const std::string& login, const std::string& authorLabel);

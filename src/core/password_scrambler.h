// The keyless character scramble in which older clients wrote the remembered
// password. Only its decoding is still needed, to read those files; the
// constants are one setting (settings::PasswordScramble*). The renderer's
// modules named it, but the remembered login below the renderer reads it.
#pragma once

#include <cstdint>
#include <string>

std::string EncodeSavedPassword(const std::string& text);
std::string DecodeSavedPassword(const std::string& text);
// One shift for every byte of the text: down when encoding, up when decoding.
std::string ShiftCharsDown(const std::string& text, int16_t shift);
std::string ShiftCharsUp(const std::string& text, int16_t shift);

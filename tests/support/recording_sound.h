// Sound devices that record what they are asked to do, for the sound tests.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "core/modConfig.h"
#include "core/modSound.h"
#include "platform/sound_device.h"
#include "support/temp_folder.h"

namespace testsupport {

// Every sound device made from now on records; `device` points at the last one made.
inline void useRecordingSoundDevice(platform::RecordingSoundDevice*& device) {
  platform::setSoundDeviceFactory([&device] {
    auto d = std::make_unique<platform::RecordingSoundDevice>();
    device = d.get();
    return d;
  });
}

// Sound on and started on a recording device, with each named file a silent
// wave in the folder's sfx; `device` is the device made, null if none was.
// Sounds start past the music buffer, which the first sound after start takes.
inline void startRecordingSound(platform::RecordingSoundDevice*& device, TempProgramFolder& folder,
                                std::initializer_list<const char*> sfx) {
  const std::string wave("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\0\0\0\0", 44);
  for (const char* name : sfx) folder.write(std::string("sfx/") + name, wave);
  useRecordingSoundDevice(device);
  SoundOn = true;
  InitDirectSound();
  NextSoundBuffer = 2;
}

}  // namespace testsupport

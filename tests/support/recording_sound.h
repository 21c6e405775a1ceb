// Sound devices that record what they are asked to do, for the sound tests.
#pragma once

#include <memory>

#include "platform/sound_device.h"

namespace testsupport {

// Every sound device made from now on records; `device` points at the last one made.
inline void useRecordingSoundDevice(platform::RecordingSoundDevice*& device) {
  platform::setSoundDeviceFactory([&device] {
    auto d = std::make_unique<platform::RecordingSoundDevice>();
    device = d.get();
    return d;
  });
}

}  // namespace testsupport

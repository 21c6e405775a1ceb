/*
 * Opens a sound device through the installed factory, or on the audio output when none is set, and
 * holds the working parts of two devices. One plays through QSoundEffect objects made on demand;
 * the other logs calls and tracks what its buffers hold. Both pass a file through isWaveFile
 * before taking it, so they refuse the same files. A buffer must be loaded before play can sound
 * it.
 */
#include "platform/sound_device.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <fstream>

namespace platform {

namespace {

std::function<std::unique_ptr<SoundDevice>()> deviceFactory;

class AudioOutputDevice : public SoundDevice {
 public:
  static constexpr int BufferCount = 8;

  bool load(int buffer, const std::filesystem::path& file) override {
    QSoundEffect* effect = at(buffer);
    if (!effect) return false;
    effect->stop();
    if (!isWaveFile(file)) {
      // The old source is dropped on a refused file, so that a later play finds it empty and
      // returns instead of sounding the previous file.
      effect->setSource(QUrl());
      return false;
    }
    // The same file again keeps its decoded samples.
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    return true;
  }
  void clear(int buffer) override {
    if (QSoundEffect* effect = at(buffer)) {
      effect->stop();
      effect->setSource(QUrl());
    }
  }
  void play(int buffer, bool looping) override {
    QSoundEffect* effect = at(buffer);
    if (!effect || effect->source().isEmpty()) return;
    effect->stop();
    effect->setLoopCount(looping ? QSoundEffect::Infinite : 1);
    effect->play();  // starts once the samples are decoded
  }
  void stop(int buffer) override {
    if (QSoundEffect* effect = at(buffer)) effect->stop();
  }

 private:
  // Makes the effect on the first use of its number. Numbers outside 0 to 7 give null, which load
  // reports as a failure and the other methods ignore.
  QSoundEffect* at(int buffer) {
    if (buffer < 0 || buffer >= BufferCount) return nullptr;
    auto& slot = effects_[static_cast<size_t>(buffer)];
    if (!slot) slot = std::make_unique<QSoundEffect>();
    return slot.get();
  }
  std::array<std::unique_ptr<QSoundEffect>, BufferCount> effects_;
};

}  // namespace

std::unique_ptr<SoundDevice> openAudioOutput() {
  if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
  return std::make_unique<AudioOutputDevice>();
}

void setSoundDeviceFactory(std::function<std::unique_ptr<SoundDevice>()> factory) {
  deviceFactory = std::move(factory);
}

std::unique_ptr<SoundDevice> openSoundDevice() { return deviceFactory ? deviceFactory() : openAudioOutput(); }

bool isWaveFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[12] = {};
  // A file that cannot be opened or is shorter than 12 bytes fails here. Bytes 4 to 7 lie between
  // the two tags and are not compared.
  if (!in.read(head, sizeof head)) return false;
  return std::string(head, 4) == "RIFF" && std::string(head + 8, 4) == "WAVE";
}

// Grows the list to reach the number: buffer 5 on an empty list makes six entries. Negative
// numbers use buffer 0. A later growth can invalidate the returned reference.
RecordingSoundDevice::Buffer& RecordingSoundDevice::at(int buffer) {
  if (buffer < 0) buffer = 0;
  if (static_cast<size_t>(buffer) >= buffers_.size()) buffers_.resize(static_cast<size_t>(buffer) + 1);
  return buffers_[static_cast<size_t>(buffer)];
}

bool RecordingSoundDevice::load(int buffer, const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  Buffer& b = at(buffer);
  b.playing = false;
  if (!isWaveFile(file)) {
    b.file.clear();
    calls.push_back("fail " + std::to_string(buffer) + " " + name);
    return false;
  }
  b.file = name;
  calls.push_back("load " + std::to_string(buffer) + " " + name);
  return true;
}

void RecordingSoundDevice::clear(int buffer) {
  at(buffer) = Buffer{};
  calls.push_back("clear " + std::to_string(buffer));
}

void RecordingSoundDevice::play(int buffer, bool looping) {
  Buffer& b = at(buffer);
  // Playing an empty buffer is still logged but does not count as sounding.
  b.playing = !b.file.empty();
  calls.push_back((looping ? "loop " : "play ") + std::to_string(buffer));
}

void RecordingSoundDevice::stop(int buffer) {
  at(buffer).playing = false;
  calls.push_back("stop " + std::to_string(buffer));
}

std::string RecordingSoundDevice::holds(int buffer) const {
  return static_cast<size_t>(buffer) < buffers_.size() ? buffers_[static_cast<size_t>(buffer)].file : std::string();
}

std::string RecordingSoundDevice::sounding(int buffer) const {
  if (static_cast<size_t>(buffer) >= buffers_.size()) return {};
  const Buffer& b = buffers_[static_cast<size_t>(buffer)];
  return b.playing ? b.file : std::string();
}

}  // namespace platform

// The sound device the client plays its WAV files through: numbered buffers,
// each made from one file, played once or looping, stopped. The program uses
// the audio output; tests put in a recording device; without an audio output
// there is no device and the client stays silent.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Makes the buffer from the file; false when the file cannot be read as a
  // sound. A failed load leaves the buffer empty, so playing it is silent.
  virtual bool load(int buffer, const std::filesystem::path& file) = 0;
  // Empties the buffer (stopping it).
  virtual void clear(int buffer) = 0;
  virtual void play(int buffer, bool looping) = 0;
  virtual void stop(int buffer) = 0;
};

// The device on the system's audio output; null when there is none.
std::unique_ptr<SoundDevice> openAudioOutput();

// What opens the device; tests put a recording device in, an empty function
// restores the audio output.
void setSoundDeviceFactory(std::function<std::unique_ptr<SoundDevice>()> factory);
std::unique_ptr<SoundDevice> openSoundDevice();

// Whether the file begins like a RIFF WAVE file.
bool isWaveFile(const std::filesystem::path& file);

// Notes every call; a load succeeds when the file is a WAV file.
class RecordingSoundDevice : public SoundDevice {
 public:
  bool load(int buffer, const std::filesystem::path& file) override;
  void clear(int buffer) override;
  void play(int buffer, bool looping) override;
  void stop(int buffer) override;

  // "load 2 step.wav", "fail 2 x.wav", "clear 2", "play 2", "loop 0", "stop 1".
  std::vector<std::string> calls;
  // File name (without folder) each buffer holds, empty when none.
  std::string holds(int buffer) const;
  // What the buffer sounds now: its file while it plays, else empty.
  std::string sounding(int buffer) const;

 private:
  struct Buffer {
    std::string file;
    bool playing = false;
  };
  Buffer& at(int buffer);
  std::vector<Buffer> buffers_;
};

}  // namespace platform

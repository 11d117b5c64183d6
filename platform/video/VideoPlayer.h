#pragma once
// Video playback for the UI: a player component that takes a web address, prepares it, plays,
// pauses, stops and seeks, reports its frame count and rate and hands out the texture it draws
// into, with error, started, prepared and end-reached events. The decoding lives behind
// IVideoBackend. This build has no decoder: the default back end turns every address down with
// an error, so the client plays no video. Tests use FixedLengthVideoBackend, a video of a set
// length that only keeps time.
//
// Preparation finishes in the player's next frame (as a real decoder does later), so the
// prepared or error event never arrives inside the call that asked for it. Playback time
// follows the scaled frame clock. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/DrawList.h"

namespace platform::video {

struct VideoInfo {
  uint64_t frameCount = 0;
  double frameRate = 0;  // frames per second
};

class IVideoBackend {
 public:
  virtual ~IVideoBackend() = default;
  // Opens the address for playback; false with `error` set when it cannot be played.
  virtual bool Open(const std::string& url, VideoInfo& info, std::string& error) = 0;
  // The texture the frames are drawn into (null: none).
  virtual std::shared_ptr<UiTexture> Texture() const = 0;
};

// The back end of this build: no decoder, every address is refused.
class UnavailableVideoBackend final : public IVideoBackend {
 public:
  static constexpr const char* kError = "Video playback is not available in this build.";
  bool Open(const std::string& url, VideoInfo& info, std::string& error) override;
  std::shared_ptr<UiTexture> Texture() const override { return nullptr; }
};

// A video of a fixed length for tests: every address opens with the given frames and rate.
class FixedLengthVideoBackend final : public IVideoBackend {
 public:
  FixedLengthVideoBackend(uint64_t frameCount, double frameRate);
  bool Open(const std::string& url, VideoInfo& info, std::string& error) override;
  std::shared_ptr<UiTexture> Texture() const override { return texture_; }

 private:
  VideoInfo info_;
  std::shared_ptr<UiTexture> texture_;
};

class VideoPlayer final : public Component {
 public:
  VideoPlayer();

  // The decoder in use; null puts the build's default back.
  void SetBackend(std::unique_ptr<IVideoBackend> backend);

  const std::string& url() const { return url_; }
  void SetUrl(std::string url);
  // Opens the address; the prepared or error event follows in the next frame.
  void Prepare();
  bool isPrepared() const { return prepared_; }
  // Plays a prepared video (the first play of it raises started); otherwise nothing.
  void Play();
  void Pause();
  // Stops and goes back to the start.
  void Stop();
  bool isPlaying() const { return playing_; }

  // Seconds from the start; a seek is clamped to the video's length. A video that reports no
  // length (no frames or no frame rate, as streams do) plays on until stopped.
  double time() const { return time_; }
  void SetTime(double seconds);
  uint64_t frameCount() const { return info_.frameCount; }
  double frameRate() const { return info_.frameRate; }
  double length() const;
  std::shared_ptr<UiTexture> texture() const { return backend_->Texture(); }

  void Update() override;

  Event<const std::string&> errorReceived;
  Event<> started;
  Event<> prepareCompleted;
  Event<> loopPointReached;

 private:
  std::unique_ptr<IVideoBackend> backend_;
  std::string url_;
  VideoInfo info_;
  double time_ = 0;
  bool preparePending_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool startedOnce_ = false;
};

}  // namespace platform::video

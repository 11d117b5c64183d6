#pragma once
// Video playback for the UI: a player component that takes an address, prepares it, plays,
// pauses, stops and seeks, reports its frame count and rate and hands out the texture it draws
// into, with error, started, prepared and end-reached events. The decoding lives behind
// IVideoBackend; the build's own back end is FfmpegVideoBackend (a file path, a file:// address
// or an http(s) address). Tests use FixedLengthVideoBackend, a video of a set length that only
// keeps time.
//
// Preparation finishes in a later frame of the player (the back end opens the address off the
// main thread), so the prepared or error event never arrives inside the call that asked for it.
// Playback time follows the scaled frame clock; every frame the back end brings the texture up
// to the frame due at that time. Main thread only.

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
  enum class Status { Pending, Ready, Ended, Failed };

  virtual ~IVideoBackend() = default;
  // Starts opening the address (closing what was open); the outcome comes from Poll.
  virtual void Open(const std::string& url) = 0;
  // Called every frame on the main thread. While opening: Pending, then Ready with `info` set,
  // or Failed with `error` set. Once ready: shows the latest frame due at `seconds` in the
  // texture; Ended once every frame of the video has been shown, Failed with `error` set when
  // the video breaks off. A back end that failed stays failed until it is opened again.
  virtual Status Poll(double seconds, VideoInfo& info, std::string& error) = 0;
  // Frames shown next start at `seconds`.
  virtual void Seek(double seconds) = 0;
  // The texture the frames are drawn into (null: none yet).
  virtual std::shared_ptr<UiTexture> Texture() const = 0;
};

// A video of a fixed length for tests: every address opens with the given frames and rate.
class FixedLengthVideoBackend final : public IVideoBackend {
 public:
  FixedLengthVideoBackend(uint64_t frameCount, double frameRate);
  void Open(const std::string&) override { opened_ = true; }
  Status Poll(double seconds, VideoInfo& info, std::string& error) override;
  void Seek(double) override {}
  std::shared_ptr<UiTexture> Texture() const override { return texture_; }

 private:
  VideoInfo info_;
  bool opened_ = false;
  std::shared_ptr<UiTexture> texture_;
};

class VideoPlayer final : public Component {
 public:
  VideoPlayer();

  // The decoder in use; null puts the build's default back.
  void SetBackend(std::unique_ptr<IVideoBackend> backend);

  const std::string& url() const { return url_; }
  void SetUrl(std::string url);
  // Opens the address; the prepared or error event follows in a later frame.
  void Prepare();
  bool isPrepared() const { return prepared_; }
  // Plays a prepared video (the first play of it raises started); otherwise nothing.
  void Play();
  void Pause();
  // Stops and goes back to the start.
  void Stop();
  bool isPlaying() const { return playing_; }

  // Seconds from the start; a seek is clamped to the video's length. A video that reports no
  // length (no frames or no frame rate, as streams do) plays on until its back end runs out of
  // frames or it is stopped.
  double time() const { return time_; }
  void SetTime(double seconds);
  uint64_t frameCount() const { return info_.frameCount; }
  double frameRate() const { return info_.frameRate; }
  double length() const;
  std::shared_ptr<UiTexture> texture() const { return backend_->Texture(); }
  IVideoBackend& backend() { return *backend_; }

  void Update() override;

  Event<const std::string&> errorReceived;
  Event<> started;
  Event<> prepareCompleted;
  Event<> loopPointReached;

 private:
  void Forget();
  void Fail(const std::string& error);

  std::unique_ptr<IVideoBackend> backend_;
  std::string url_;
  VideoInfo info_;
  double time_ = 0;
  bool opening_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool startedOnce_ = false;
};

}  // namespace platform::video

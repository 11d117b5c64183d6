#include "platform/video/VideoPlayer.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform::video {

bool UnavailableVideoBackend::Open(const std::string&, VideoInfo& info, std::string& error) {
  info = {};
  error = kError;
  return false;
}

FixedLengthVideoBackend::FixedLengthVideoBackend(uint64_t frameCount, double frameRate)
    : info_{frameCount, frameRate}, texture_(std::make_shared<UiTexture>(UiTexture::InMemory(16, 9, UiTexture::Format::RGBA8))) {}

bool FixedLengthVideoBackend::Open(const std::string&, VideoInfo& info, std::string&) {
  info = info_;
  return true;
}

VideoPlayer::VideoPlayer() : backend_(std::make_unique<UnavailableVideoBackend>()) {}

void VideoPlayer::SetBackend(std::unique_ptr<IVideoBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<UnavailableVideoBackend>();
  prepared_ = playing_ = startedOnce_ = false;
  info_ = {};
  time_ = 0;
}

void VideoPlayer::SetUrl(std::string url) {
  url_ = std::move(url);
  prepared_ = playing_ = startedOnce_ = false;
  info_ = {};
  time_ = 0;
}

void VideoPlayer::Prepare() { preparePending_ = true; }

void VideoPlayer::Play() {
  if (!prepared_ || playing_) return;
  playing_ = true;
  if (!startedOnce_) {
    startedOnce_ = true;
    started.Raise();
  }
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
}

double VideoPlayer::length() const { return info_.frameRate > 0 ? static_cast<double>(info_.frameCount) / info_.frameRate : 0; }

void VideoPlayer::SetTime(double seconds) {
  if (!(seconds >= 0)) seconds = 0;  // NaN too
  time_ = length() > 0 ? std::min(seconds, length()) : seconds;
}

void VideoPlayer::Update() {
  if (preparePending_) {
    preparePending_ = false;
    std::string error;
    if (backend_->Open(url_, info_, error)) {
      prepared_ = true;
      prepareCompleted.Raise();
    } else {
      prepared_ = false;
      errorReceived.Raise(error);
    }
    return;
  }
  if (!playing_) return;
  time_ += Time::deltaTime();
  if (length() > 0 && time_ >= length()) {
    time_ = length();
    playing_ = false;
    loopPointReached.Raise();
  }
}

}  // namespace platform::video

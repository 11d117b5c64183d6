/*
 * Takes one video through opening, prepared and playing, with a few flags and a clock in seconds.
 * Prepare hands the address to the back end, and later Update calls poll it until it is ready or
 * has failed. From then on Update moves the clock first and passes the new time to Poll. Events
 * are raised after the flags and times are set, so a handler can call back into the player.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/video/FfmpegVideoBackend.h"

namespace platform::video {

FixedLengthVideoBackend::FixedLengthVideoBackend(uint64_t frameCount, double frameRate)
    : info_{frameCount, frameRate},
      texture_(std::make_shared<UiTexture>(UiTexture::InMemory(16, 9, UiTexture::Format::RGBA8))) {}

IVideoBackend::Status FixedLengthVideoBackend::Poll(double, VideoInfo& info, std::string&) {
  if (!opened_) return Status::Pending;
  info = info_;
  return Status::Ready;
}

VideoPlayer::VideoPlayer() : backend_(std::make_unique<FfmpegVideoBackend>()) {}

void VideoPlayer::Forget() {
  opening_ = prepared_ = playing_ = startedOnce_ = false;
  info_ = {};
  time_ = 0;
}

void VideoPlayer::SetBackend(std::unique_ptr<IVideoBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<FfmpegVideoBackend>();
  Forget();
}

// Nothing is opened or closed here: the back end keeps what it had until Prepare.
void VideoPlayer::SetUrl(std::string url) {
  url_ = std::move(url);
  Forget();
}

void VideoPlayer::Prepare() {
  Forget();
  opening_ = true;
  backend_->Open(url_);
}

void VideoPlayer::Play() {
  if (!prepared_ || playing_) return;
  playing_ = true;
  // Stays set until Forget runs, so playing again after Pause or Stop raises no second started.
  if (!startedOnce_) {
    startedOnce_ = true;
    started.Raise();
  }
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
  if (prepared_) backend_->Seek(0);
}

double VideoPlayer::length() const {
  return info_.frameRate > 0 ? static_cast<double>(info_.frameCount) / info_.frameRate : 0;
}

void VideoPlayer::SetTime(double seconds) {
  if (!(seconds >= 0)) seconds = 0;  // NaN too
  time_ = length() > 0 ? std::min(seconds, length()) : seconds;
  if (prepared_) backend_->Seek(time_);
}

void VideoPlayer::Fail(const std::string& error) {
  opening_ = prepared_ = playing_ = false;
  errorReceived.Raise(error);
}

void VideoPlayer::Update() {
  if (!opening_ && !prepared_) return;
  if (playing_) {
    time_ += Time::deltaTime();
    if (length() > 0) time_ = std::min(time_, length());
  }
  std::string error;
  VideoInfo info = info_;
  const IVideoBackend::Status status = backend_->Poll(time_, info, error);
  if (opening_) {
    if (status == IVideoBackend::Status::Pending) return;
    if (status == IVideoBackend::Status::Failed) return Fail(error);
    opening_ = false;
    prepared_ = true;
    info_ = info;
    prepareCompleted.Raise();
    return;
  }
  if (status == IVideoBackend::Status::Failed) return Fail(error);
  // 300 frames at 30 per second give a length of 10, reached when the clock is at 10; without a
  // length, Ended alone marks the end.
  const bool atTheEnd = (length() > 0 && time_ >= length()) || status == IVideoBackend::Status::Ended;
  if (playing_ && atTheEnd) {
    // Cleared before the event, so a handler can loop with SetTime(0) and Play.
    playing_ = false;
    if (length() > 0) time_ = length();  // the decoder may finish a hair before the clock does
    loopPointReached.Raise();
  }
}

}  // namespace platform::video

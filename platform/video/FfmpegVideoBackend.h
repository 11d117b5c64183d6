#pragma once
// The build's video decoder, on FFmpeg's libraries: plays a file path, a file:// address or an
// http(s) address (any other address is refused, and so is anything the address leads the
// demuxer to that is not the same kind). A worker thread opens the address and decodes a few
// frames ahead into a small queue; the main thread takes the frame that is due each frame and
// copies it into the texture. The worker sleeps on a condition variable while the queue is full,
// so a paused video costs nothing. Every failure reaches Poll as Failed with a message, and as
// one line in the platform log.
//
// FFmpeg's headers stay in the .cpp: nothing that includes this pays for them.

#include <memory>
#include <string>
#include <string_view>

#include "platform/video/VideoPlayer.h"

namespace platform::video {

class FfmpegVideoBackend final : public IVideoBackend {
 public:
  FfmpegVideoBackend();
  // Stops the worker (an address still connecting is interrupted).
  ~FfmpegVideoBackend() override;
  FfmpegVideoBackend(const FfmpegVideoBackend&) = delete;
  FfmpegVideoBackend& operator=(const FfmpegVideoBackend&) = delete;

  void Open(const std::string& url) override;
  Status Poll(double seconds, VideoInfo& info, std::string& error) override;
  void Seek(double seconds) override;
  std::shared_ptr<UiTexture> Texture() const override { return texture_; }

  // Blocks until the worker can do nothing more before the main thread takes a frame: the
  // address is open or failed, and the queue is full or the video has no more frames. Returns at
  // once when nothing is open. For callers that must see a frame in the next Poll (tests).
  void WaitUntilIdle();

  // Whether the address is of a kind this back end opens: a path, file://, http://, https://.
  static bool IsPlayableAddress(std::string_view url);

 private:
  struct Decoder;
  void Close();

  std::unique_ptr<Decoder> decoder_;
  std::shared_ptr<UiTexture> texture_;
  std::string url_;
  bool failureLogged_ = false;
  double shownUntil_ = 0;  // when the frame on show gives way to the next
};

}  // namespace platform::video

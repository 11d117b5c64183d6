#include "platform/video/FfmpegVideoBackend.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/PlatformLog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

namespace platform::video {
namespace {

// Frames decoded ahead of the one on show: enough to ride out a slow frame, few enough that a
// large video holds little memory.
constexpr size_t kQueuedFrames = 3;
// Larger pictures are refused as broken input rather than allocated.
constexpr int kMaxSide = 8192;
// A frame counts as due this early, so that a clock summed frame by frame shows the frame whose
// time it reached.
constexpr double kDueSlack = 0.001;
// A network read that stalls this long (microseconds) fails the video.
constexpr const char* kNetworkTimeout = "15000000";

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

struct Source {
  std::string address;    // as FFmpeg is given it
  std::string protocols;  // the only protocols it may use for it
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

// A "scheme:" at the front; a path has none (nor does "C:" or "./a:b", which never start with
// a letter followed by scheme characters and a colon before any slash).
bool HasScheme(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  return std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
}

// What FFmpeg is asked to open for the address; none for an address of another kind. A path is
// passed with FFmpeg's "file:" prefix so that a colon inside it names no protocol.
std::optional<Source> SourceFor(std::string_view url) {
  if (url.empty()) return std::nullopt;
  if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) {
    // FFmpeg matches protocol names as written.
    std::string address(url);
    for (size_t i = 0; address[i] != ':'; ++i) address[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(address[i])));
    return Source{address, "http,https,tcp,tls"};
  }
  if (StartsWithNoCase(url, "file://")) {
    std::string_view path = url.substr(7);
    if (StartsWithNoCase(path, "localhost/")) path.remove_prefix(9);
    if (path.empty() || path[0] != '/') return std::nullopt;
    return Source{"file:" + std::string(path), "file"};
  }
  if (HasScheme(url)) return std::nullopt;
  return Source{"file:" + std::string(url), "file"};
}

// The address for a log line, without the user name and password some addresses carry.
std::string ForLog(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return std::string(url);
  const size_t hostStart = scheme + 3;
  const size_t hostEnd = std::min(url.find('/', hostStart), url.size());
  const size_t at = url.rfind('@', hostEnd);
  if (at == std::string_view::npos || at < hostStart) return std::string(url);
  return std::string(url.substr(0, hostStart)) + "***" + std::string(url.substr(at));
}

void InitialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Failures come back as codes and reach our own log; FFmpeg's chatter on standard error
    // would only repeat them.
    av_log_set_level(AV_LOG_FATAL);
    avformat_network_init();
  });
}

struct DecodedFrame {
  double seconds = 0;
  std::vector<uint8_t> rgba;  // rows bottom up, as UiTexture keeps them
};

}  // namespace

// What the worker and the main thread share. The worker alone touches the FFmpeg contexts.
struct FfmpegVideoBackend::Decoder {
  enum class Phase { Opening, Ready, Failed };

  explicit Decoder(Source s) : source(std::move(s)) { thread = std::thread([this] { Run(); }); }
  ~Decoder() {
    {
      std::lock_guard lock(mutex);
      quit = true;
    }
    wake.notify_all();
    thread.join();
  }

  // Under `mutex`.
  bool Idle() const {
    return phase == Phase::Failed || (phase == Phase::Ready && !seekTo && (ended || frames.size() >= kQueuedFrames));
  }

  const Source source;

  std::mutex mutex;
  std::condition_variable wake;     // the worker waits here for room, a seek or the end
  std::condition_variable changed;  // WaitUntilIdle waits here
  // Read without the lock by FFmpeg's interrupt callback, written under it.
  std::atomic<bool> quit{false};
  Phase phase = Phase::Opening;
  VideoInfo info;
  int width = 0, height = 0;
  std::string error;
  std::deque<DecodedFrame> frames;
  bool ended = false;
  std::optional<double> seekTo;

  std::thread thread;  // last: it starts on members above

 private:
  struct Contexts;
  void Run();
  void Decode(Contexts& c);
  void Publish(Phase p, std::string message = {});
};

struct FfmpegVideoBackend::Decoder::Contexts {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scale = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  double timeBase = 0;
  int64_t start = 0;  // the stream's first timestamp

  ~Contexts() {
    av_frame_free(&frame);
    av_packet_free(&packet);
    sws_freeContext(scale);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }
};

void FfmpegVideoBackend::Decoder::Publish(Phase p, std::string message) {
  {
    std::lock_guard lock(mutex);
    phase = p;
    if (!message.empty()) error = std::move(message);
  }
  changed.notify_all();
}

void FfmpegVideoBackend::Decoder::Run() {
  Contexts c;
  c.format = avformat_alloc_context();
  if (!c.format) return Publish(Phase::Failed, "out of memory");
  c.format->interrupt_callback.callback = [](void* self) -> int {
    return static_cast<Decoder*>(self)->quit.load() ? 1 : 0;
  };
  c.format->interrupt_callback.opaque = this;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", source.protocols.c_str(), 0);
  av_dict_set(&options, "rw_timeout", kNetworkTimeout, 0);
  int result = avformat_open_input(&c.format, source.address.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (result < 0) return Publish(Phase::Failed, "cannot open it (" + ErrorText(result) + ")");
  if ((result = avformat_find_stream_info(c.format, nullptr)) < 0)
    return Publish(Phase::Failed, "cannot read it (" + ErrorText(result) + ")");
  const AVCodec* codec = nullptr;
  c.stream = av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (c.stream < 0 || !codec) return Publish(Phase::Failed, "it holds no video this build can decode");
  AVStream* stream = c.format->streams[c.stream];
  c.codec = avcodec_alloc_context3(codec);
  if (!c.codec || avcodec_parameters_to_context(c.codec, stream->codecpar) < 0 ||
      (result = avcodec_open2(c.codec, codec, nullptr)) < 0)
    return Publish(Phase::Failed, "cannot decode its video (" + ErrorText(result) + ")");
  if (c.codec->width <= 0 || c.codec->height <= 0 || c.codec->width > kMaxSide || c.codec->height > kMaxSide)
    return Publish(Phase::Failed, "its pictures have no usable size");
  c.packet = av_packet_alloc();
  c.frame = av_frame_alloc();
  if (!c.packet || !c.frame) return Publish(Phase::Failed, "out of memory");
  c.timeBase = av_q2d(stream->time_base);
  c.start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;

  VideoInfo found;
  const double rate = av_q2d(av_guess_frame_rate(c.format, stream, nullptr));
  found.frameRate = std::isfinite(rate) && rate > 0 ? rate : 0;
  if (stream->nb_frames > 0) {
    found.frameCount = static_cast<uint64_t>(stream->nb_frames);
  } else {
    // Containers that keep no frame count know the duration; streams know neither.
    double seconds = 0;
    if (stream->duration != AV_NOPTS_VALUE) seconds = static_cast<double>(stream->duration) * c.timeBase;
    else if (c.format->duration != AV_NOPTS_VALUE) seconds = static_cast<double>(c.format->duration) / AV_TIME_BASE;
    if (seconds > 0 && found.frameRate > 0) found.frameCount = static_cast<uint64_t>(std::llround(seconds * found.frameRate));
  }
  {
    std::lock_guard lock(mutex);
    info = found;
    width = c.codec->width;
    height = c.codec->height;
  }
  Publish(Phase::Ready);
  Decode(c);
}

// Decodes until told to quit: a few frames ahead of the main thread, starting over after a seek.
void FfmpegVideoBackend::Decoder::Decode(Contexts& c) {
  const double frameTime = info.frameRate > 0 ? 1 / info.frameRate : 0;
  std::vector<uint8_t> picture;  // converted, rows top down
  bool draining = false;
  bool anyFrame = false;
  double skipBefore = -1;  // after a seek: frames that end before the target are not shown
  double lastSeconds = -frameTime;
  for (;;) {
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [&] { return quit || seekTo || (!ended && frames.size() < kQueuedFrames); });
      if (quit) return;
      if (seekTo) {
        const double target = *seekTo;
        seekTo.reset();
        lock.unlock();
        const auto timestamp = c.start + static_cast<int64_t>(target / c.timeBase);
        // A stream that cannot seek plays on from where it is; the main thread's clock catches up.
        if (av_seek_frame(c.format, c.stream, timestamp, AVSEEK_FLAG_BACKWARD) >= 0) {
          avcodec_flush_buffers(c.codec);
          draining = false;
          skipBefore = target;
        }
        changed.notify_all();
        continue;
      }
    }

    int result = avcodec_receive_frame(c.codec, c.frame);
    if (result == AVERROR(EAGAIN)) {
      if (draining) result = AVERROR_EOF;
      else {
        result = av_read_frame(c.format, c.packet);
        if (result == AVERROR_EOF) {
          avcodec_send_packet(c.codec, nullptr);
          draining = true;
        } else if (result < 0) {
          std::lock_guard lock(mutex);
          if (quit) return;
          // Only this video's own failure ends it; a seek asked for meanwhile starts over.
          if (seekTo) continue;
        } else {
          if (c.packet->stream_index == c.stream) {
            const int sent = avcodec_send_packet(c.codec, c.packet);
            // A damaged packet is skipped, as players do; the pictures after it still show.
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) result = sent;
          }
          av_packet_unref(c.packet);
        }
        if (result >= 0 || result == AVERROR_EOF) continue;
      }
    }
    if (result == AVERROR_EOF) {
      if (!anyFrame) return Publish(Phase::Failed, "it has no picture that can be shown");
      {
        std::lock_guard lock(mutex);
        if (!seekTo) ended = true;
      }
      changed.notify_all();
      continue;
    }
    if (result < 0) return Publish(Phase::Failed, "it broke off (" + ErrorText(result) + ")");

    const int64_t pts = c.frame->best_effort_timestamp;
    const double seconds =
        pts != AV_NOPTS_VALUE ? static_cast<double>(pts - c.start) * c.timeBase : lastSeconds + frameTime;
    lastSeconds = seconds;
    anyFrame = true;
    if (skipBefore >= 0 && seconds + frameTime <= skipBefore + kDueSlack) {
      av_frame_unref(c.frame);
      continue;
    }
    skipBefore = -1;

    const int w = width, h = height;
    c.scale = sws_getCachedContext(c.scale, c.frame->width, c.frame->height,
                                   static_cast<AVPixelFormat>(c.frame->format), w, h, AV_PIX_FMT_RGBA,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!c.scale || c.frame->width <= 0 || c.frame->height <= 0) {
      av_frame_unref(c.frame);
      return Publish(Phase::Failed, "its pictures cannot be converted");
    }
    const size_t row = static_cast<size_t>(w) * 4;
    picture.resize(row * static_cast<size_t>(h));
    uint8_t* planes[4] = {picture.data(), nullptr, nullptr, nullptr};
    int strides[4] = {static_cast<int>(row), 0, 0, 0};
    sws_scale(c.scale, c.frame->data, c.frame->linesize, 0, c.frame->height, planes, strides);
    av_frame_unref(c.frame);
    DecodedFrame decoded{seconds, std::vector<uint8_t>(picture.size())};
    for (int y = 0; y < h; ++y)
      std::memcpy(decoded.rgba.data() + row * static_cast<size_t>(h - 1 - y), picture.data() + row * static_cast<size_t>(y), row);
    {
      std::lock_guard lock(mutex);
      if (seekTo) continue;  // decoded before the seek: stale
      frames.push_back(std::move(decoded));
    }
    changed.notify_all();
  }
}

FfmpegVideoBackend::FfmpegVideoBackend() = default;

FfmpegVideoBackend::~FfmpegVideoBackend() { Close(); }

void FfmpegVideoBackend::Close() {
  decoder_.reset();
  texture_.reset();
  failureLogged_ = false;
  shownUntil_ = 0;
}

bool FfmpegVideoBackend::IsPlayableAddress(std::string_view url) { return SourceFor(url).has_value(); }

void FfmpegVideoBackend::Open(const std::string& url) {
  Close();
  url_ = url;
  std::optional<Source> source = SourceFor(url);
  if (!source) return;  // Poll reports it
  InitialiseOnce();
  decoder_ = std::make_unique<Decoder>(std::move(*source));
}

IVideoBackend::Status FfmpegVideoBackend::Poll(double seconds, VideoInfo& info, std::string& error) {
  auto fail = [&](std::string message) {
    error = (url_.empty() ? std::string("Cannot play") : "Cannot play " + ForLog(url_)) + ": " + message;
    if (!failureLogged_) PlatformLog(LogLevel::Error, "Video: " + error);
    failureLogged_ = true;
    return Status::Failed;
  };
  if (!decoder_) return fail(url_.empty() ? "no address" : "only file paths and http(s) addresses can be played");
  Decoder& d = *decoder_;
  std::optional<DecodedFrame> due;
  bool ended = false;
  {
    std::lock_guard lock(d.mutex);
    if (d.phase == Decoder::Phase::Opening) return Status::Pending;
    if (d.phase == Decoder::Phase::Failed) {
      std::string message = d.error;
      return fail(std::move(message));
    }
    info = d.info;
    if (!texture_) texture_ = std::make_shared<UiTexture>(UiTexture::InMemory(d.width, d.height, UiTexture::Format::RGBA8));
    while (!d.frames.empty() && d.frames.front().seconds <= seconds + kDueSlack) {
      due = std::move(d.frames.front());
      d.frames.pop_front();
    }
    if (due) shownUntil_ = due->seconds + (d.info.frameRate > 0 ? 1 / d.info.frameRate : 0);
    // The last frame has had its time on screen too.
    ended = d.ended && d.frames.empty() && seconds + kDueSlack >= shownUntil_;
  }
  if (due) {
    d.wake.notify_all();
    texture_->mutablePixels().swap(due->rgba);
    texture_->MarkChanged();
  }
  return ended ? Status::Ended : Status::Ready;
}

void FfmpegVideoBackend::Seek(double seconds) {
  if (!decoder_) return;
  {
    std::lock_guard lock(decoder_->mutex);
    decoder_->seekTo = std::max(0.0, seconds);
    decoder_->frames.clear();
    decoder_->ended = false;
  }
  decoder_->wake.notify_all();
}

void FfmpegVideoBackend::WaitUntilIdle() {
  if (!decoder_) return;
  std::unique_lock lock(decoder_->mutex);
  decoder_->changed.wait(lock, [&] { return decoder_->Idle() || decoder_->quit; });
}

}  // namespace platform::video

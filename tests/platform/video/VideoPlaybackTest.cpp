// The video player on the build's FFmpeg decoder, over a short video the test writes: two
// seconds at 12 frames a second, red for the first second and blue for the next, played from a
// file path, a file:// address and the loopback HTTP server; then addresses and files that
// cannot play.

#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <cstddef>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/video/FfmpegVideoBackend.h"
#include "platform/video/VideoPlayer.h"
#include "tests/platform/video/TestVideo.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::video::FfmpegVideoBackend;
using platform::video::VideoPlayer;
using videotest::Rgb;

constexpr int kRate = 12, kFrames = 24, kWidth = 64, kHeight = 48;
constexpr Rgb kRed{220, 30, 40}, kBlue{30, 50, 210};

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Serves files from memory on the loopback interface, ranges included (the demuxer reads the
// index at the end of the file), as a web server would.
class LoopbackFileServer {
 public:
  LoopbackFileServer() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~LoopbackFileServer() {
    Release();
    // stop() is lost on a server whose loop has not started yet.
    while (!server_.is_running()) std::this_thread::yield();
    server_.stop();
    thread_.join();
  }
  void Serve(const std::string& path, std::string body) {
    server_.Get(path, [body = std::move(body)](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, "video/x-msvideo");
    });
  }
  // A path whose answer waits until Release: the request is in, the reply never comes.
  void Hold(const std::string& path) {
    server_.Get(path, [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      arrived_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
      response.status = 503;
    });
  }
  void WaitForHeldRequest() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return arrived_; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool arrived_ = false, released_ = false;
  int port_ = 0;
  std::thread thread_;
};

class VideoPlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    video = dir.Path() / "clip.avi";
    const std::string failure = videotest::WriteVideo(video.string(), kFrames, kRate, kWidth, kHeight,
                                                      [](int i) { return i < kRate ? kRed : kBlue; });
    ASSERT_EQ(failure, "");
    player = platform::GameObject::Create("Video").AddComponent<VideoPlayer>();
    subscriptions += player->errorReceived.Subscribe([this](const std::string& message) {
      events.push_back("error");
      lastError = message;
    });
    subscriptions += player->prepareCompleted.Subscribe([this] { events.push_back("prepared"); });
    subscriptions += player->started.Subscribe([this] { events.push_back("started"); });
    subscriptions += player->loopPointReached.Subscribe([this] { events.push_back("end"); });
  }

  FfmpegVideoBackend& decoder() { return static_cast<FfmpegVideoBackend&>(player->backend()); }

  // One video frame's time: the decoder first catches up, so the frame due is there to show.
  void Frame() {
    decoder().WaitUntilIdle();
    env.engine.Step(1.0 / kRate);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // The colour at the middle of the picture shown.
  Rgb Probe() {
    const auto texture = player->texture();
    if (!texture || texture->width() != kWidth || texture->height() != kHeight) return {};
    const auto& pixels = texture->pixels();
    const size_t at = (static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
  }
  static bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
  }
  static std::string Text(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  }

  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  testsupport::TempDir dir;
  std::filesystem::path video;
  VideoPlayer* player = nullptr;
  std::vector<std::string> events;
  std::string lastError;
  platform::SubscriptionSet subscriptions;
};

TEST_F(VideoPlaybackTest, PlaysFromAFileAndOverHttpWithEventsFramesSeeksAndTheEnd) {
  LoopbackFileServer server;
  server.Serve("/clip.avi", ReadAll(video));
  const std::vector<std::string> addresses = {video.string(), "file://" + video.string(), server.Url("/clip.avi")};
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    events.clear();
    player->SetUrl(address);
    player->Prepare();
    EXPECT_TRUE(events.empty()) << "the outcome comes in a later frame";
    Frames(2);
    ASSERT_EQ(events, std::vector<std::string>{"prepared"}) << lastError;
    EXPECT_EQ(player->frameCount(), static_cast<uint64_t>(kFrames));
    EXPECT_DOUBLE_EQ(player->frameRate(), kRate);
    EXPECT_DOUBLE_EQ(player->length(), 2.0);
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_EQ(player->texture()->width(), kWidth);
    EXPECT_EQ(player->texture()->height(), kHeight);

    player->Play();
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started"}));
    EXPECT_TRUE(Near(Probe(), kRed)) << Text(Probe());

    player->Pause();
    const double paused = player->time();
    Frames(3);
    EXPECT_DOUBLE_EQ(player->time(), paused) << "a paused video keeps its time";

    player->SetTime(1.5);  // into the blue second, while paused
    Frame();
    EXPECT_TRUE(Near(Probe(), kBlue)) << Text(Probe());

    player->Stop();
    EXPECT_EQ(player->time(), 0);
    Frame();
    EXPECT_TRUE(Near(Probe(), kRed)) << "a stop goes back to the first frame: " << Text(Probe());

    player->Play();
    const uint32_t version = player->texture()->version();
    Frames(kFrames + 2);
    EXPECT_GT(player->texture()->version(), version + kFrames / 2) << "frame after frame reached the texture";
    EXPECT_TRUE(Near(Probe(), kBlue)) << Text(Probe());
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started", "end"}));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 2.0);
  }
  EXPECT_FALSE(testsupport::HasLine(logs, "Video:"));
}

TEST_F(VideoPlaybackTest, AddressesAndFilesThatCannotPlayGiveOneErrorAndALogLine) {
  std::ofstream(dir.Path() / "notes.avi") << "These are notes, not a video.";
  const std::string clip = ReadAll(video);
  std::ofstream(dir.Path() / "cut.avi", std::ios::binary) << clip.substr(0, 200);
  // The header intact, every picture wiped: it opens, and nothing in it decodes.
  std::string blank = clip;
  const size_t pictures = blank.find("movi");
  ASSERT_NE(pictures, std::string::npos);
  std::fill(blank.begin() + static_cast<std::ptrdiff_t>(pictures + 4), blank.end(), '\0');
  std::ofstream(dir.Path() / "blank.avi", std::ios::binary) << blank;
  LoopbackFileServer server;
  server.Serve("/notes.avi", "These are notes, not a video.");

  struct Row {
    std::string address;
    std::string logged;  // part of the log line
  };
  const std::vector<Row> rows = {
      {"", "no address"},
      {"ftp://127.0.0.1/clip.avi", "only file paths and http(s)"},
      {"concat:" + video.string() + "|" + video.string(), "only file paths and http(s)"},
      {"file://relative/clip.avi", "only file paths and http(s)"},
      {(dir.Path() / "missing.avi").string(), "cannot open"},
      {(dir.Path() / "notes.avi").string(), "notes.avi"},
      {(dir.Path() / "cut.avi").string(), "cut.avi"},
      {(dir.Path() / "blank.avi").string(), "no picture"},
      {server.Url("/missing.avi"), "cannot open"},
      {server.Url("/notes.avi"), "notes.avi"},
      {"http://user:secret@127.0.0.1:1/clip.avi", "http://***@127.0.0.1:1/clip.avi"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.address);
    events.clear();
    logs.lines.clear();
    player->SetUrl(row.address);
    player->Prepare();
    Frames(kFrames + 2);  // a broken file may decode for a while before it fails
    player->Play();
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"error"}) << "nothing plays";
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].text.find("Video: Cannot play"), std::string::npos) << logs.lines[0].text;
    EXPECT_NE(logs.lines[0].text.find(row.logged), std::string::npos) << logs.lines[0].text;
    EXPECT_EQ(logs.lines[0].text.find("secret"), std::string::npos) << "passwords stay out of the log";
    EXPECT_EQ("Video: " + lastError, logs.lines[0].text);
  }
}

TEST_F(VideoPlaybackTest, AVideoStillWaitingForItsServerCanBeReopenedAndDestroyed) {
  LoopbackFileServer server;
  server.Hold("/slow.avi");
  server.Serve("/clip.avi", ReadAll(video));
  player->SetUrl(server.Url("/slow.avi"));
  player->Prepare();
  server.WaitForHeldRequest();
  env.engine.Step(1.0 / kRate);
  EXPECT_TRUE(events.empty()) << "still opening";

  // Opening another address gives up on the first, which never reports.
  player->SetUrl(server.Url("/clip.avi"));
  player->Prepare();
  Frame();
  EXPECT_EQ(events, std::vector<std::string>{"prepared"}) << lastError;

  player->SetUrl(server.Url("/slow.avi"));
  player->Prepare();
  platform::Object::DestroyImmediate(player->gameObject());
  player = nullptr;
  EXPECT_EQ(events, std::vector<std::string>{"prepared"});
  EXPECT_FALSE(testsupport::HasLine(logs, "Video:"));
}

TEST(VideoAddressTest, OnlyPathsFilesAndWebAddressesAreOpened) {
  struct Row {
    const char* address;
    bool playable;
  };
  const Row rows[] = {
      {"/tmp/clip.avi", true},        {"clips/intro.avi", true},   {"file:///tmp/clip.avi", true},
      {"FILE://localhost/tmp/a.avi", true}, {"http://example.com/a.avi", true}, {"HTTPS://example.com/a", true},
      {"", false},                    {"ftp://example.com/a.avi", false}, {"rtmp://example.com/live", false},
      {"pipe:0", false},              {"data:video/avi;base64,AAAA", false}, {"tcp://127.0.0.1:80", false},
      {"file://tmp/clip.avi", false}, {"file:/tmp/clip.avi", false},
  };
  for (const Row& row : rows) EXPECT_EQ(FfmpegVideoBackend::IsPlayableAddress(row.address), row.playable) << row.address;
}

}  // namespace

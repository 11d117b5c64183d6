// Plays a chat server to the streamer link's WebSocket client over a real loopback connection:
// after the client's upgrade request, the server sends outside bytes and closes. With the first
// input byte even, a correct upgrade answer goes first and the rest are frames; odd, the rest
// is the whole answer to the upgrade. The client must deliver messages or give up, and always
// report the end of the connection: never crash or hang.

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>

#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include "fuzz/FuzzLoopbackSocket.h"
#include "platform/net/SecureWebSocketClient.h"

namespace {

// The upgrade request's head, up to its blank line.
std::string ReadRequestHead(int fd) {
  std::string head;
  char c = 0;
  while (head.size() < 16384 && head.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = recv(fd, &c, 1, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got != 1) break;
    head += c;
  }
  return head;
}

std::string UpgradeAnswer(const std::string& head) {
  constexpr std::string_view name = "Sec-WebSocket-Key: ";
  const size_t at = head.find(name);
  const size_t end = at == std::string::npos ? at : head.find("\r\n", at);
  const std::string key = at == std::string::npos ? std::string() : head.substr(at + name.size(), end - at - name.size());
  const std::string proof = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(proof.data()), proof.size(), digest);
  unsigned char accept[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1];
  EVP_EncodeBlock(accept, digest, SHA_DIGEST_LENGTH);
  return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
         std::string(reinterpret_cast<const char*>(accept)) + "\r\n\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static uint16_t port = 0;
  static const int listening = fuzzsocket::Listen(port);
  if (listening < 0) std::abort();
  fuzzsocket::LimitWaits(listening, 5);

  std::mutex mutex;
  std::condition_variable changed;
  bool ended = false;
  platform::net::IChatTransport::Callbacks callbacks;
  callbacks.message = [](const std::string&) {};
  callbacks.closed = [&](const std::string&) {
    std::lock_guard lock(mutex);
    ended = true;
    changed.notify_all();
  };

  platform::net::SecureWebSocketClient client;
  std::string error;
  if (!client.Open("ws://127.0.0.1:" + std::to_string(port) + "/", std::move(callbacks), error)) std::abort();
  const int fd = fuzzsocket::Accept(listening);
  if (fd < 0) std::abort();
  fuzzsocket::LimitWaits(fd, 5);
  const std::string head = ReadRequestHead(fd);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) fuzzsocket::WriteAll(fd, UpgradeAnswer(head));
  fuzzsocket::WriteAll(fd, rest);
  shutdown(fd, SHUT_WR);
  {
    std::unique_lock lock(mutex);
    if (!changed.wait_for(lock, std::chrono::seconds(20), [&] { return ended; })) {
      std::fputs("the client never reported the end of a closed connection\n", stderr);
      std::abort();
    }
  }
  client.Close();
  close(fd);
  return 0;
}

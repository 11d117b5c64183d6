#pragma once
// A local game server for integration tests (and, later, for running the client locally). It
// speaks the game protocol over the reliable-UDP transport: it accepts a connection only when
// the request data reads as a CONNECT message, answers LOGIN at once, and then waits for READY
// before anything else would be streamed. Tests drive it through a small script: send this
// message, disconnect with this message, stop answering.
//
// Single-threaded like the client: Poll hands over the transport's events, so call it from the
// thread that drives the test, next to the client's own per-frame poll.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "platform/net/NetManager.h"
#include "protocol/game/GameMessage.h"

namespace testserver {

struct GameTestServerOptions {
  std::string bindAddress = "127.0.0.1";
  int port = 0;  // 0: an ephemeral port
  int disconnectTimeoutMs = 15000;
  int updateIntervalMs = 15;
  // What LOGIN tells a client, and the level the server's own checks go by: an account listed
  // here has its own, every other account `userLevel`.
  int32_t userLevel = 1;
  std::map<std::string, int32_t> accountUserLevels;
  int32_t UserLevelOf(const std::string& accountName) const;
  std::string lobbyCode = "LOCAL";
  uint8_t gameType = 1;  // GameType on the wire
  // Seats 0 to maxPlayers - 1; a new account beyond them is refused.
  int maxPlayers = 15;
};

// One accepted connection.
struct GameSession {
  uint64_t id = 0;  // the transport's peer id
  std::string accountName;
  std::string uuid;  // a session secret: kept for matching reconnects, never logged
  bool isReconnect = false;
  int32_t playerId = -1;
  bool connected = true;
  bool ready = false;  // READY arrived on this connection
};

struct ReceivedGameMessage {
  uint64_t sessionId = 0;
  MessageType type = MessageType::NONE;
  platform::net::DeliveryMethod method = platform::net::DeliveryMethod::ReliableOrdered;
  std::shared_ptr<GameMessage> message;
};

class GameTestServer : private platform::net::INetEventListener {
 public:
  explicit GameTestServer(ILogger& logger, GameTestServerOptions options = {});
  ~GameTestServer() override;
  GameTestServer(const GameTestServer&) = delete;
  GameTestServer& operator=(const GameTestServer&) = delete;

  // Listens on the configured address and port; false (with a log line) when it cannot.
  bool Start();
  void Stop();
  bool IsRunning() const { return transport_.IsRunning(); }
  uint16_t Port() const { return transport_.LocalPort(); }
  // Delivers the transport's events: requests, READY and the other messages, disconnects.
  void Poll();

  // --- Script ---------------------------------------------------------------------------------
  // Sends to the current session (the newest connected one). False when there is none, the
  // server is not answering, or the message is over the 4000-byte limit (logged, not sent).
  bool Send(GameMessage& message, platform::net::DeliveryMethod method = platform::net::DeliveryMethod::ReliableOrdered);
  bool SendTo(uint64_t sessionId, GameMessage& message,
              platform::net::DeliveryMethod method = platform::net::DeliveryMethod::ReliableOrdered);
  // Closes the current session's connection with the message as the disconnect data, after
  // everything sent before it.
  bool DisconnectWith(GameMessage& message);
  bool DisconnectWith(uint64_t sessionId, GameMessage& message);
  // Closes the current session's connection with no data, as a server that lost the player.
  bool Drop();
  bool Drop(uint64_t sessionId);
  // Goes silent: every datagram from the clients is dropped and nothing is sent, so a client
  // sees its connection time out. ResumeAnswering lets traffic through again.
  void StopAnswering();
  void ResumeAnswering();
  bool IsAnswering() const { return !silent_->load(); }

  // --- What happened ----------------------------------------------------------------------------
  const GameSession* CurrentSession() const;
  const GameSession* FindSession(uint64_t sessionId) const;
  // Every accepted connection, in order of acceptance.
  const std::vector<GameSession>& Sessions() const { return sessions_; }
  // Every message read from the clients, in order of arrival.
  const std::vector<ReceivedGameMessage>& ReceivedMessages() const { return received_; }
  // Requests refused so far.
  int RejectedRequests() const { return rejectedRequests_; }
  // The user level LOGIN tells every client; the server's own check of developer requests.
  int32_t UserLevel() const { return options_.userLevel; }
  int32_t UserLevelOf(const std::string& accountName) const { return options_.UserLevelOf(accountName); }

  // A session sent READY (again after every reconnect).
  platform::Event<const GameSession&> OnReady;
  // A session's connection ended, or the same account replaced it with a new connection.
  platform::Event<const GameSession&> OnSessionEnded;

 private:
  void OnPeerConnected(platform::net::NetPeer& peer) override;
  void OnPeerDisconnected(platform::net::NetPeer& peer, const platform::net::DisconnectInfo& info) override;
  void OnNetworkError(const platform::net::NetEndPoint& endPoint, int socketErrorCode) override;
  void OnNetworkReceive(platform::net::NetPeer& peer, platform::net::PacketReader& reader, uint8_t channel,
                        platform::net::DeliveryMethod method) override;
  void OnConnectionRequest(platform::net::ConnectionRequest& request) override;

  GameSession* Session(uint64_t sessionId);
  int32_t SeatFor(const std::string& uuid);
  bool SendBytes(GameSession& session, GameMessage& message, platform::net::DeliveryMethod method);

  ILogger& logger_;
  GameTestServerOptions options_;
  // Shared with the transport's receive filter, which runs on its network thread.
  std::shared_ptr<std::atomic<bool>> silent_;
  std::vector<GameSession> sessions_;
  std::map<uint64_t, std::shared_ptr<platform::net::NetPeer>> peers_;
  std::map<std::string, int32_t> seats_;  // by account UUID, kept across reconnects
  std::vector<ReceivedGameMessage> received_;
  int rejectedRequests_ = 0;
  // Last: stopped and destroyed before the state its events use.
  platform::net::NetManager transport_;
};

}  // namespace testserver

/*
 * Runs the server side of the game protocol on one transport, turning its events into a list of
 * sessions and a log of received messages. A connection request becomes a session with a seat and
 * is answered with LOGIN; later packets are recorded, and READY also raises an event. Three stores
 * work together: sessions keep the history of accepted connections, peers hold the links still
 * open, and seats tie an account's UUID to a player number. A message goes out only when the
 * session is connected, its peer is present and the silent flag is off.
 */
#include "testserver/GameTestServer.h"

#include <algorithm>

#include "protocol/game/LobbyMessages.h"
#include "protocol/game/MessageFactory.h"

namespace testserver {

using platform::net::DeliveryMethod;
using platform::net::DisconnectReasonName;

GameTestServer::GameTestServer(ILogger& logger, GameTestServerOptions options)
    : logger_(logger), options_(std::move(options)), silent_(std::make_shared<std::atomic<bool>>(false)), transport_(*this) {}

GameTestServer::~GameTestServer() { Stop(); }

bool GameTestServer::Start() {
  transport_.settings.updateIntervalMs = options_.updateIntervalMs;
  transport_.settings.disconnectTimeoutMs = options_.disconnectTimeoutMs;
  transport_.settings.maxConnections = std::max(options_.maxPlayers, 1) + 4;  // room for refused requests
  // The filter holds its own share of the flag instead of a pointer to the server, so the flag
  // outlives whichever of the two goes first. The settings, this one included, are filled in
  // before the transport starts.
  transport_.settings.receiveFilter = [silent = silent_](const platform::net::NetEndPoint&, std::span<uint8_t>, size_t&) {
    return !silent->load();
  };
  if (!transport_.Start(options_.bindAddress, options_.port)) {
    logger_.LogError("GameTestServer: cannot listen on " + options_.bindAddress + ":" + std::to_string(options_.port));
    return false;
  }
  // Logs the port actually bound, because a configured port of 0 says nothing about where to
  // connect.
  logger_.Log("GameTestServer: listening on " + options_.bindAddress + ":" + std::to_string(transport_.LocalPort()));
  return true;
}

void GameTestServer::Stop() {
  // Makes a second call do nothing, so the destructor can follow an explicit Stop.
  if (!transport_.IsRunning()) return;
  transport_.DisconnectAll();
  transport_.Stop();
  // Sessions stay in the list as history and are only marked closed. No session-ended event is
  // raised by this loop.
  for (GameSession& session : sessions_) session.connected = false;
  peers_.clear();
}

void GameTestServer::Poll() { transport_.PollEvents(); }

void GameTestServer::OnConnectionRequest(platform::net::ConnectionRequest& request) {
  const std::string from = request.RemoteEndPoint().ToString();
  bool success = false;
  std::unique_ptr<GameMessage> message = MessageFactory::ReadMessage(request.data, logger_, success, false);
  // A request passes only if the read succeeded, the id is CONNECT and the object really is a
  // ConnectMessage; failing any of these leaves a null pointer and leads to the refusal below.
  auto* connect = success && message && message->MessageId == MessageType::CONNECT ? dynamic_cast<ConnectMessage*>(message.get())
                                                                                     : nullptr;
  if (connect == nullptr) {
    ++rejectedRequests_;
    logger_.LogWarning("GameTestServer: refused a connection request from " + from + ": its data is not a CONNECT message");
    request.Reject();
    return;
  }
  // The lookup goes by UUID, so a returning account gets its former seat even when every seat is
  // taken.
  const int32_t seat = SeatFor(connect->UUID);
  if (seat < 0) {
    ++rejectedRequests_;
    logger_.LogWarning("GameTestServer: refused " + connect->AccountName + ": every seat is taken");
    request.Reject();
    return;
  }
  // The same account on a new connection replaces its old one.
  for (GameSession& old : sessions_) {
    if (old.connected && old.uuid == connect->UUID) {
      logger_.Log("GameTestServer: " + old.accountName + " connected again; closing the old connection");
      if (auto it = peers_.find(old.id); it != peers_.end()) it->second->Disconnect();
      // Clearing the flag and the peer here means that a later disconnect event for the old link
      // finds a session already closed and does not announce its end twice.
      old.connected = false;
      peers_.erase(old.id);
      OnSessionEnded.Raise(old);
    }
  }
  std::shared_ptr<platform::net::NetPeer> peer = request.Accept();
  if (!peer) return;
  GameSession session;
  session.id = peer->Id();
  session.accountName = connect->AccountName;
  session.uuid = connect->UUID;
  session.isReconnect = connect->IsReconnect;
  session.playerId = seat;
  // Adding a session may move the whole vector, so pointers and references to sessions must not be
  // kept across an accepted connection.
  sessions_.push_back(session);
  peers_[session.id] = peer;
  logger_.Log("GameTestServer: accepted " + session.accountName + (session.isReconnect ? " (reconnect)" : "") +
              " as player " + std::to_string(seat));
  LoginMessage login(seat, options_.UserLevelOf(session.accountName), options_.lobbyCode, static_cast<GameType>(options_.gameType));
  // Works only after the session and its peer are stored, since SendBytes looks the peer up by
  // session id. While the server is silent the LOGIN is not sent, though the session still exists.
  SendBytes(sessions_.back(), login, DeliveryMethod::ReliableOrdered);
}

void GameTestServer::OnPeerConnected(platform::net::NetPeer& /*peer*/) {
  // LOGIN already went out with the acceptance.
}

// Drop and DisconnectWith do not clear the connected flag themselves; it is cleared here. Only a
// session that was still connected raises the event, which leaves out those replaced by a newer
// connection.
void GameTestServer::OnPeerDisconnected(platform::net::NetPeer& peer, const platform::net::DisconnectInfo& info) {
  peers_.erase(peer.Id());
  GameSession* session = Session(peer.Id());
  if (session == nullptr) return;
  const bool wasConnected = session->connected;
  session->connected = false;
  logger_.Log("GameTestServer: " + session->accountName + " disconnected: " + DisconnectReasonName(info.reason));
  if (wasConnected) OnSessionEnded.Raise(*session);
}

void GameTestServer::OnNetworkError(const platform::net::NetEndPoint& endPoint, int socketErrorCode) {
  logger_.LogError("GameTestServer: socket error " + platform::net::SocketErrorName(socketErrorCode) + " on " +
                   endPoint.ToString());
}

void GameTestServer::OnNetworkReceive(platform::net::NetPeer& peer, platform::net::PacketReader& reader, uint8_t /*channel*/,
                                      DeliveryMethod method) {
  GameSession* session = Session(peer.Id());
  // Packets from an unknown peer or from a replaced connection are ignored, so they never reach
  // the received list.
  if (session == nullptr || !session->connected) return;
  bool success = false;
  std::unique_ptr<GameMessage> message = MessageFactory::ReadMessage(reader, logger_, success, false);
  // An unreadable message is dropped without closing the connection.
  if (!success || !message) return;  // the factory logged why
  ReceivedGameMessage entry;
  entry.sessionId = session->id;
  entry.type = message->MessageId;
  entry.method = method;
  entry.message = std::move(message);
  // Stored before the event is raised, so a READY handler already finds the message in the list.
  // The entry is moved from here, which is why the type is then read from the back of the list.
  received_.push_back(std::move(entry));
  if (received_.back().type == MessageType::READY) {
    session->ready = true;
    logger_.Log("GameTestServer: " + session->accountName + " is ready");
    OnReady.Raise(*session);
  }
}

bool GameTestServer::Send(GameMessage& message, DeliveryMethod method) {
  const GameSession* current = CurrentSession();
  return current != nullptr && SendTo(current->id, message, method);
}

bool GameTestServer::SendTo(uint64_t sessionId, GameMessage& message, DeliveryMethod method) {
  GameSession* session = Session(sessionId);
  return session != nullptr && SendBytes(*session, message, method);
}

bool GameTestServer::DisconnectWith(GameMessage& message) {
  const GameSession* current = CurrentSession();
  return current != nullptr && DisconnectWith(current->id, message);
}

// Needs a live peer and a message within the length limit. An oversized message returns false and
// leaves the connection open.
bool GameTestServer::DisconnectWith(uint64_t sessionId, GameMessage& message) {
  GameSession* session = Session(sessionId);
  const auto it = peers_.find(sessionId);
  if (session == nullptr || !session->connected || it == peers_.end()) return false;
  if (!message.IsWithinLengthLimit()) {
    logger_.LogError("GameTestServer: disconnect message " + MessageTypeToString(message.MessageId) + " of " +
                     std::to_string(message.GetTotalByteCount()) + " bytes is over the limit");
    return false;
  }
  logger_.Log("GameTestServer: disconnecting " + session->accountName + " with " + MessageTypeToString(message.MessageId));
  it->second->Disconnect(message.Write());
  return true;
}

bool GameTestServer::Drop() {
  const GameSession* current = CurrentSession();
  return current != nullptr && Drop(current->id);
}

// False means there was nothing to close: the session is unknown, already ended or without a peer.
bool GameTestServer::Drop(uint64_t sessionId) {
  const GameSession* current = FindSession(sessionId);
  if (current == nullptr || !current->connected) return false;
  const auto it = peers_.find(current->id);
  if (it == peers_.end()) return false;
  logger_.Log("GameTestServer: dropping " + current->accountName);
  it->second->Disconnect();
  return true;
}

void GameTestServer::StopAnswering() {
  logger_.Log("GameTestServer: stops answering");
  // One flag stops both directions: the receive filter discards incoming datagrams and SendBytes
  // refuses outgoing messages. It is atomic because the filter reads it on another thread.
  silent_->store(true);
}

void GameTestServer::ResumeAnswering() {
  logger_.Log("GameTestServer: answers again");
  silent_->store(false);
}

const GameSession* GameTestServer::CurrentSession() const {
  // Searches from the newest back, so if the third of three sessions has ended, the second is
  // current, provided it is still connected.
  for (auto it = sessions_.rbegin(); it != sessions_.rend(); ++it)
    if (it->connected) return &*it;
  return nullptr;
}

const GameSession* GameTestServer::FindSession(uint64_t sessionId) const {
  for (const GameSession& session : sessions_)
    if (session.id == sessionId) return &session;
  return nullptr;
}

// Reuses the const lookup; casting const away is valid because this method is called on a
// non-const server, which owns the sessions.
GameSession* GameTestServer::Session(uint64_t sessionId) {
  return const_cast<GameSession*>(static_cast<const GameTestServer*>(this)->FindSession(sessionId));
}

// Gives a known UUID its recorded seat and a new one the lowest free seat, or -1 when none is
// left. Seats are not released on disconnect: with two seats, accounts A and B get 0 and 1, and C
// is refused even after A has gone.
int32_t GameTestServer::SeatFor(const std::string& uuid) {
  if (const auto it = seats_.find(uuid); it != seats_.end()) return it->second;
  for (int32_t seat = 0; seat < options_.maxPlayers; ++seat) {
    const bool taken = std::any_of(seats_.begin(), seats_.end(), [seat](const auto& entry) { return entry.second == seat; });
    if (!taken) {
      seats_[uuid] = seat;
      return seat;
    }
  }
  return -1;
}

// The send methods and the LOGIN answer all pass through here, so the silence, connection and
// length checks hold for each of them. The length is tested before the message is written out.
bool GameTestServer::SendBytes(GameSession& session, GameMessage& message, DeliveryMethod method) {
  if (silent_->load() || !session.connected) return false;
  const auto it = peers_.find(session.id);
  if (it == peers_.end()) return false;
  if (!message.IsWithinLengthLimit()) {
    logger_.LogError("GameTestServer: message " + MessageTypeToString(message.MessageId) + " of " +
                     std::to_string(message.GetTotalByteCount()) + " bytes is over the limit and is not sent");
    return false;
  }
  return it->second->Send(message.Write(), method);
}

}  // namespace testserver

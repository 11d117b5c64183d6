#pragma once
// The persistent component that pumps the game-server connection every frame, in every scene,
// from start-up on; nothing else polls it. It answers the server's LOGIN by keeping the login
// information and having navigation show the game scene with the player's map scene, and turns
// a REMOVE_FROM_CELL into a message for the home scene: shown at once when the home scene is
// current, else kept until the home scene has loaded.
//
// It lives on the persistent service host object and never unsubscribes. Main thread only.

#include <string>

#include "client/shell/navigation/SceneManifest.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/net/RudpTypes.h"

class GameMessage;
class LoginMessage;
class NetworkService;
class RemovePlayerFromCellMessage;

class CellServerConnection : public platform::Component {
 public:
  static constexpr float kDisconnectMessageSeconds = 8.0f;

  NetworkService* gameNetworkService = nullptr;
  // A localized disconnect message waiting for the home scene.
  std::string pendingHomeSceneUiMessage;

  // The one connection component of the run, on the persistent service host object; made
  // there on the first call. Start-up calls it when the home application service initialises.
  static CellServerConnection& EnsureOnServiceRunner();

  void Start() override;
  void Update() override;
  // What this frame's updates sent leaves in one hand-over.
  void LateUpdate() override;

  void HandleMessage(GameMessage& message, platform::net::DeliveryMethod method);
  void HandleLogin(const LoginMessage& message);
  void HandleDisconnect(const RemovePlayerFromCellMessage& message);
  void OnSceneLoaded(SceneType sceneType, platform::LoadSceneMode mode);

 private:
  void ShowPendingMessage();
};

#pragma once
// The custom-game browser: one reused row per game the home server lists (in the order
// received), the selected game's role deck, and the join, join-random, create and refresh
// buttons. Shown in the browser view; its rules live in GameBrowserRules.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/home/browser/GameBrowserRules.h"
#include "client/ui/seams/GameBrowserSeams.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/net/RudpTypes.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"
#include "protocol/home/HomeData.h"

class LobbyIcons;

class Hxm2GameBrowserListItem final : public UIController, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
 public:
  static constexpr const char* kIsOver = "IsOver";
  static constexpr const char* kIsSelected = "IsSelected";
  static constexpr const char* kCanJoin = "CanJoin";

  platform::Ref<platform::Button> mainButton;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::TextLabel> descriptionText, hostText, townieCountText, covenCountText, neutralCountText,
      anyCountText, xOfYText;
  platform::Ref<LobbyIcons> lobbyIcons;
  platform::Ref<platform::Image> lobbyIconImage;

  const Home::Data::GameBrowserGameEntry* Data = nullptr;

  // Fills the row; a null entry is logged and keeps the previous display.
  void Initialize(const Home::Data::GameBrowserGameEntry* entry, std::function<void(Hxm2GameBrowserListItem*)> onSelect);
  void UpdateCountText();
  void Select() { SetAnimatorBool(kIsSelected, true); }
  void Deselect() { SetAnimatorBool(kIsSelected, false); }
  void OnPointerEnter(platform::PointerEventData&) override { SetAnimatorBool(kIsOver, true); }
  void OnPointerExit(platform::PointerEventData&) override { SetAnimatorBool(kIsOver, false); }
  void OnDestroy() override;

  // The animator's bools as last set (the placeholder art has no controller to ask).
  bool AnimatorBool(const std::string& name) const;

 private:
  void SetAnimatorBool(const std::string& name, bool value);
  std::function<void(Hxm2GameBrowserListItem*)> onSelect_;
  bool clickWired_ = false;
  std::map<std::string, bool> animatorBools_;
};

class Hxm2GameBrowserController final : public IGameBrowserSeam {
 public:
  platform::Ref<platform::CanvasGroup> PrimaryCanvasGroup;
  // The row template's key and the list's content (the rows' parent).
  std::string ListItemTemplate;
  platform::Ref<platform::RectTransform> listContent;
  platform::Ref<IGameBrowserRoleDeckSeam> RoleDeck;
  platform::Ref<platform::Button> RefreshButton, JoinButton, JoinRandomButton, CreateButton;
  // The party lobby's instance also shows and hides the area it was built in.
  bool showsParentWithView = false;

  std::vector<platform::Ref<Hxm2GameBrowserListItem>> ListItemInstances;
  platform::Ref<Hxm2GameBrowserListItem> SelectedItem;
  bool blockingButtons = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnViewChanged(HomeView view) override;
  int32_t GetSelectedGameID() const override;
  void UpdateBrowserList();
  void Select(Hxm2GameBrowserListItem* row);
  void ValidateButtons();
  void DisableButtons();
  void EnableButtons();
  void OnClickManualRefresh();
  void ManualRefresh();
  void JoinSelectedGame();
  void OnClickCreateNew();
  void OnClickJoinRandom();
  void OnClickGoBack();
  // The game-server connection was lost: on the home view (and unless the account service was
  // told to stay quiet about the next one) the error sound, the overlay off, the reason as a
  // HUD message, and the buttons back.
  void OnDisconnected(platform::net::DisconnectReason reason);
  Hxm2GameBrowserListItem* GetOrInstantiateListItem(int index);
  const GameBrowserRules::RefreshLock& refreshLock() const { return refreshLock_; }

 private:
  enum class Request { Join, Create, JoinRandom };
  platform::Routine RequestRoutine(Request request);
  void CreateListItem();
  std::optional<size_t> SelectedIndex() const;
  GameBrowserRules::RefreshLock refreshLock_;
};

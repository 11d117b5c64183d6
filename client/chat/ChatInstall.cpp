#include "client/chat/ChatInstall.h"

#include "client/chat/ChatBoxTemplates.h"
#include "client/chat/ChatGame.h"
#include "client/chat/ChatPanelTemplates.h"
#include "client/chat/KeywordPanelsTemplates.h"
#include "client/chat/PasteTextController.h"
#include "client/chat/PooledChatTemplates.h"
#include "client/chat/PopupControllerChatLogAnchors.h"
#include "client/ui/CanvasPanelRegistry.h"

namespace {
// The keyword panels and the chat box build between the HUD's single widgets (100) and its
// panel families (300); the pooled log after those families, the window after the role
// families (500), last on its canvas.
constexpr int kKeywordsAndBoxOrder = 200;
constexpr int kPooledLogOrder = 400;
constexpr int kWindowOrder = 600;
}  // namespace

void InstallChat() {
  // The chat reads the registries' game until a test puts a context of its own in place.
  SetChatGame(nullptr);
  RegisterChatBoxTemplates();
  RegisterPooledChatTemplates();
  RegisterChatLogRowTemplates();
  AddCanvasPanel(kKeywordsAndBoxOrder, HudCanvas::KeywordMenuPopupElementsCanvas, "KeywordMenuPanel", BuildKeywordMenuPanel);
  AddCanvasPanel(kKeywordsAndBoxOrder, HudCanvas::KeywordTooltipElementsCanvas, "KeywordTooltipPanel", BuildKeywordTooltipPanel);
  AddCanvasPanel(kKeywordsAndBoxOrder, HudCanvas::PooledChatElementsCanvas, "ChatBoxPanel", BuildChatBoxPanel);
  AddCanvasPanel(kPooledLogOrder, HudCanvas::PooledChatElementsCanvas, "PooledChatPanel", BuildPooledChatPanel);
  AddCanvasPanel(kWindowOrder, HudCanvas::ChatElementsCanvas, "ChatPanel", BuildChatPanel);
  InstallChatPaste();
  InstallPopupControllerChatLogAnchors();
}

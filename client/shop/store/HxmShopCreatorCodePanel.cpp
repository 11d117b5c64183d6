/*
 * Loads the list of creators page by page from a web service, matches a typed code against it and
 * reports the chosen creator to the home server. Init starts the download as a coroutine that
 * fills creatorsData_, and the button handler searches whatever that holds. A successful code is
 * stored with its time, and once the list has ended normally a stored creator that is still
 * current gets its banner back. The input box and button belong to a canvas group shown only while
 * the creator-code item is selected.
 */
#include "client/shop/store/HxmShopCreatorCodePanel.h"

#include "client/game/RichText.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/audio/Sounds.h"
#include "client/shop/store/HxmShopRules.h"
#include "client/shop/store/ShopDialogs.h"
#include "foundation/settings/Storage.h"
#include "foundation/text/Replace.h"
#include "platform/net/HttpClient.h"
#include "protocol/home/HomeNetworkService.h"

namespace {

using Home::Shared::Enums::RedeemResult;

void Log(platform::LogLevel level, const std::string& text) { platform::PlatformLog(level, text); }

// True means the connection tested alive and the code was handed over, not that the server
// accepted it. The silent test leaves it to the caller to tell the player.
bool SendOnLiveConnection(const std::string& creatorId) {
  HomeServices& home = Service::Home();
  std::optional<std::string> error;
  if (!home.NetworkService().TestSocketConnectionSilently(error)) {
    Log(platform::LogLevel::Warning, "The creator code was not sent: the home connection is down.");
    return false;
  }
  home.Shop().SendCreatorCode(creatorId);
  return true;
}

}  // namespace

// The optional data is the creator's name and is used for Success alone. A result other than
// Success or Failed gets the general error text, with its number in the log.
void CreatorCodeResultPopupController::ShowPopup(RedeemResult result, const std::string& optionalData) {
  std::string message;
  IconType icon = IconType::ERROR;
  if (result == RedeemResult::Success) {
    // The name comes from the creator service: shown as text, never as markup.
    message = ReplaceAll(l10n("GUI_SHOP_CREATOR_CODE_SUCCESS"), "%name%", RichText::EscapeMarkup(optionalData));
    PlaySound(Sounds::PURCHASE_SUCCESS);
    icon = IconType::DEFAULT;
  } else if (result == RedeemResult::Failed) {
    message = l10n("GUI_SHOP_CREATOR_CODE_FAILED");
    PlayErrorSound();
  } else {
    Log(platform::LogLevel::Warning, "Unrecognized RedeemResult received: " + std::to_string(static_cast<int32_t>(result)));
    message = l10n("GUI_ERROR");
    PlayErrorSound();
  }
  ShowShopDialog(*this, "", std::move(message), icon);
}

CreatorServiceSettings CreatorServiceSettings::FromConfig(const LocalConfig& config) {
  return {config.Get("CreatorServiceAddress"), config.Get("CreatorServiceKey"), config.Get("CreatorGroupId")};
}

void HxmShopCreatorCodePanel::Init(HxmShopState& state) {
  hxmShopState_ = &state;
  SetActive(creatorPanel, false);
  // Settings assigned before Init are kept; the local configuration is read only when there are
  // none.
  if (!service) service = CreatorServiceSettings::FromConfig(LocalConfig::LoadDefault());
  groupIds_ = {service->groupId};
  requestURL_ = CodeRules::CreatorRequestTemplate(service->address);
  subs_.Clear();
  if (FWK_InputField* input = creatorCodeInput.Get())
    subs_ += input->onValueChanged.Subscribe([this](const std::string& text) {
      // The length is counted in bytes: "ab" leaves the button off, "abc" turns it on.
      if (auto* b = useCreatorCodeButton.Get()) b->SetInteractable(text.size() > 2);
    });
  if (auto* b = useCreatorCodeButton.Get()) subs_ += b->onClick.Subscribe([this] { OnClickUseCreatorCode(); });
  subs_ += state.selectedItem.OnChanged.Subscribe([this](const HxmShopState::ItemPtr&) { Validate(); });
  if (auto* b = useCreatorCodeButton.Get()) b->SetInteractable(false);
  // Paging starts at 1 with an empty list, and both must be set before the coroutine below begins
  // to use them.
  pageNum_ = 1;
  creatorsData_.reset();
  Validate();
  // Without an address or key no request is made and creatorsData_ stays empty, so
  // OnClickUseCreatorCode finds no match and answers Failed.
  if (service->address.empty() || service->key.empty()) {
    Log(platform::LogLevel::Warning, "RequestCreatorsForGroup - no creator service is configured; creator codes are refused.");
    return;
  }
  webCallRoutine_ = StartRoutine(RequestCreatorsForGroup(groupIds_.front()));
}

void HxmShopCreatorCodePanel::OnDestroy() {
  // The coroutine works on this panel's members after each wait, so it must not be resumed once
  // the panel is gone.
  if (webCallRoutine_.IsRunning()) StopRoutine(webCallRoutine_);
}

void HxmShopCreatorCodePanel::Validate() {
  if (!hxmShopState_) return;
  const HxmShopState::ItemPtr item = hxmShopState_->selectedItem.Get();
  ShowGroup(canvasGroup, item && HxmShopRules::IsCreatorCode(*item));
}

// The group id is taken by value because the coroutine outlives the call; a reference could dangle
// after the first wait. With a total of 250 and full pages of 100, the list grows to 100, 200 and
// 250 creators, and the third page ends the loop.
platform::Routine HxmShopCreatorCodePanel::RequestCreatorsForGroup(std::string groupId) {
  fetching_ = true;
  while (true) {
    const std::string address = CodeRules::CreatorPageAddress(requestURL_, pageNum_, groupId);
    // The key goes in its header only; neither it nor the address is logged.
    const std::shared_ptr<platform::net::HttpRequest> request = platform::net::HttpRequest::Start(
        address, {"Content-Type: application/json", "X-SHARED-SECRET: " + service->key});
    // Captured by reference: the handle lives in this frame across the wait.
    co_await platform::WaitUntil{[&request] { return request->done(); }};
    platform::net::HttpResponse response = request->response();
    std::optional<CodeRules::CreatorsData> page;
    if (response.result == platform::net::HttpResponse::Result::Success) {
      page = CodeRules::CreatorsData::FromJson(response.body, &response.error);
      // An answer that arrived but does not parse is turned into a failure here, so one branch
      // below logs both kinds with their reason.
      if (!page) response.result = platform::net::HttpResponse::Result::DataProcessingError;
    }
    if (!page) {
      Log(platform::LogLevel::Warning, std::string("RequestCreatorsForGroup - ") + platform::net::ToString(response.result) +
                                           " While Sending: " + response.error);
      // Creators from earlier pages stay in creatorsData_ and can still be matched.
      break;
    }
    // Counted before the page is moved from, since afterwards its vector no longer tells how many
    // creators it brought.
    const size_t added = page->creators.size();
    if (!creatorsData_) {
      // The first page also supplies the total that later pages are measured against; from those
      // only the creators are added.
      creatorsData_ = std::move(*page);
    } else {
      for (CodeRules::CreatorData& creator : page->creators) creatorsData_->creators.push_back(std::move(creator));
    }
    if (!CodeRules::ShouldFetchNextPage(*creatorsData_, added, pageNum_)) {
      if (creatorsData_->creators.size() < static_cast<size_t>(creatorsData_->totalCount))
        Log(platform::LogLevel::Warning, "RequestCreatorsForGroup - page " + std::to_string(pageNum_) +
                                             " ends the list short of its total: " + std::to_string(creatorsData_->creators.size()) +
                                             " of " + std::to_string(creatorsData_->totalCount));
      CheckSavedCreator();
      break;
    }
    ++pageNum_;
  }
  fetching_ = false;
}

void HxmShopCreatorCodePanel::OnClickUseCreatorCode() {
  const std::string typed = creatorCodeInput ? creatorCodeInput.Get()->text() : std::string();
  // The result points into creatorsData_ and is null both for an unknown code and while no page
  // has arrived.
  const CodeRules::CreatorData* creator = creatorsData_ ? CodeRules::FindCreator(*creatorsData_, typed) : nullptr;
  // The server does not answer a creator code: success is only claimed once it went out on a
  // connection found alive.
  if (!creator || !SendOnLiveConnection(creator->id)) {
    PlayErrorSound();
    OnCreatorCodeResult(RedeemResult::Failed, "");
    return;
  }
  // A copy of its own, so the popup, the storage and the banner do not depend on the pointer into
  // the list.
  const std::string name = creator->name;
  OnCreatorCodeResult(RedeemResult::Success, name);
  Utils::Storage::SetString(kAttributedCreatorKey, name);
  // Name and time are written as a pair: CheckSavedCreator needs the time to judge the name's age.
  // UTC keeps that age independent of the player's time zone.
  Utils::Storage::SetString(kAttributedCreatorTimeKey, CodeRules::FormatUtc(platform::CurrentClock().UtcNow()));
  Utils::Storage::Save();
  SetupAttributePanel(name);
}

void HxmShopCreatorCodePanel::CheckSavedCreator() {
  const std::string name = Utils::Storage::GetString(kAttributedCreatorKey, "");
  const std::string time = Utils::Storage::GetString(kAttributedCreatorTimeKey, "");
  // No stored time means no creator was entered on this storage, which is normal and not worth a
  // warning.
  if (time.empty()) return;
  const std::optional<platform::DateTime> saved = CodeRules::ParseUtc(time);
  if (!saved) {
    Log(platform::LogLevel::Warning, "CheckSavedCreator - the stored attribution time does not read; no banner.");
    return;
  }
  // A creator saved at 2026-01-05T14:03:09Z is shown up to 2026-01-12T14:03:08Z; one second later
  // seven full days have passed and the banner stays hidden.
  if (CodeRules::IsAttributionCurrent(*saved, platform::CurrentClock().UtcNow())) SetupAttributePanel(name);
}

void HxmShopCreatorCodePanel::SetupAttributePanel(const std::string& creatorName) {
  SetActive(creatorPanel, true);
  // The name may come straight from the service or from storage, and is escaped in either case so
  // that it cannot act as markup.
  if (auto* t = creatorText.Get()) t->SetText(ReplaceAll(l10n("GUI_SHOP_CREATOR_BANNER"), "%name%", RichText::EscapeMarkup(creatorName)));
}

void HxmShopCreatorCodePanel::OnCreatorCodeResult(RedeemResult result, const std::string& optionalData) {
  // The box is emptied on success alone, so after a failure the player can correct what was typed.
  if (result == RedeemResult::Success)
    if (FWK_InputField* input = creatorCodeInput.Get()) input->SetText("");
  if (auto* popup = creatorCodeResults.Get()) popup->ShowPopup(result, optionalData);
}

/*
 * Ties account message types to the data their handlers receive. Where the JSON form and the
 * record agree, the payload lists its own fields and is read directly. Where they differ or are
 * kept apart, a pod is read first and its Unpod builds the record, so handlers see the record and
 * not the pod. IncomingMessageOf joins the type number, the record and, if there is one, the pod
 * into a message class that can be registered for by class. The structs hold plain values and do
 * no checking of their own, so judging a status or an id is left to the handler.
 */
#pragma once
// Messages the home server sends about the account: registration, reconnect and name-change
// answers, the home page, notices, login popups, achievements, account features, counters,
// subscriptions, the link code and account deletion.

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/home/HomeData.h"
#include "protocol/home/HomeMessageEnums.h"
#include "protocol/home/HomeMessageKinds.h"

namespace Home::Messages::Incoming {

// ---- answers that carry one status ----

struct RegistrationResultPayload {
  // The braces value-initialize the enumeration, so a default-made payload holds its zero value,
  // whether or not that value has a name.
  Shared::Enums::RegistrationStatus Status{};
  // The defaulted comparison covers all members, so a field added later is compared without
  // further work.
  bool operator==(const RegistrationResultPayload&) const = default;
};
// The body is empty because StatusPod, given the record and the pod's own type, does the work. The
// reconnect and name-change pods rest on the same base, so a change there reaches all three
// answers.
struct RegistrationResultPod final : StatusPod<RegistrationResultPayload, RegistrationResultPod> {};
using RegistrationResultMessage =
    IncomingMessageOf<IncomingMessageType::RegistrationResult, RegistrationResultPayload, RegistrationResultPod>;

struct ReconnectResultPayload {
  Shared::Enums::ReconnectStatus Status{};
  bool operator==(const ReconnectResultPayload&) const = default;
};
struct ReconnectResultPod final : StatusPod<ReconnectResultPayload, ReconnectResultPod> {};
using ReconnectResultMessage =
    IncomingMessageOf<IncomingMessageType::ReconnectResult, ReconnectResultPayload, ReconnectResultPod>;

struct NameChangeResultPayload {
  Shared::Enums::NameChangeResultCode Status{};
  bool operator==(const NameChangeResultPayload&) const = default;
};
struct NameChangePod final : StatusPod<NameChangeResultPayload, NameChangePod> {};
using NameChangeResultMessage = IncomingMessageOf<IncomingMessageType::NameChangeResult, NameChangeResultPayload, NameChangePod>;

// The server asks for a new user name; nothing else is carried.
class ForceNameChangeMessage : public IncomingHomeMessage {
 public:
  // Written by hand since this class does not come from IncomingMessageOf; the RegisterCallback
  // template reads TMessage::Type to choose which handlers to join, so the constant must stay
  // public and keep this name.
  static constexpr IncomingMessageType Type = IncomingMessageType::ForceNameChange;
  using IncomingHomeMessage::IncomingHomeMessage;
};

// ---- the home page and notices ----

// The last message of a login: the home scene may be shown with this map.
struct LoadHomePagePayload {
  int32_t MapSelection = 0;
  // The JSON form consists of the fields named here. A member added to the struct but not to this
  // list would keep its default value whatever the server sends.
  ZIRE_JSON_FIELDS(MapSelection)
  bool operator==(const LoadHomePagePayload&) const = default;
};
using LoadHomePageMessage = IncomingMessageOf<IncomingMessageType::LoadHomePage, LoadHomePagePayload>;

struct GeneralNotificationPayload {
  // A plain number, unlike the enumerated statuses above, so handlers compare it as an integer.
  int32_t Status = 0;
  int32_t MessageID = 0;
  ZIRE_JSON_FIELDS(Status, MessageID)
  bool operator==(const GeneralNotificationPayload&) const = default;
};
using GeneralNotificationMessage = IncomingMessageOf<IncomingMessageType::GeneralNotification, GeneralNotificationPayload>;

struct SystemMessagePayload {
  std::string Message;
  // Text here, whereas the general notification carries its Status as a number; the two cannot
  // share handling code.
  std::string Status;
  ZIRE_JSON_FIELDS(Message, Status)
  bool operator==(const SystemMessagePayload&) const = default;
};
using SystemMessage = IncomingMessageOf<IncomingMessageType::SystemMessage, SystemMessagePayload>;

// popupData is not carried by the message; it stays 0.
struct LoginPopupData {
  LoginPopupType PopupID{};
  int32_t popupData = 0;
  bool operator==(const LoginPopupData&) const = default;
};
// Reads the popup id as a number and casts it to the enumeration. The cast does not check that the
// number has an enumerator, so a handler that switches on PopupID has to expect values it has no
// case for. The record is filled by position, id first and then the constant 0, so reordering the
// members of LoginPopupData means changing Unpod too.
struct LoginPopupMesssagePod final : IUnpoddable<LoginPopupData, LoginPopupMesssagePod> {
  int32_t PopupID = 0;
  ZIRE_JSON_FIELDS(PopupID)
  LoginPopupData Unpod() const override { return LoginPopupData{static_cast<LoginPopupType>(PopupID), 0}; }
};
using LoginPopupMessage = IncomingMessageOf<IncomingMessageType::LoginPopup, LoginPopupData, LoginPopupMesssagePod>;

// ---- achievements and account features ----

struct EarnedAchievements {
  std::vector<int32_t> AchievementsOwned;
  bool operator==(const EarnedAchievements&) const = default;
};
struct EarnedAchievementsMessagePod final : IUnpoddable<EarnedAchievements, EarnedAchievementsMessagePod> {
  // Unpod copies the ids as they came, keeping order and duplicates; an empty list gives an empty
  // record, not an error.
  std::vector<int32_t> AchievementsOwned;
  ZIRE_JSON_FIELDS(AchievementsOwned)
  EarnedAchievements Unpod() const override { return EarnedAchievements{AchievementsOwned}; }
};
using EarnedAchievementsMessage =
    IncomingMessageOf<IncomingMessageType::AlreadyEarnedAchievements, EarnedAchievements, EarnedAchievementsMessagePod>;

struct EarnedAchievementPayload {
  int32_t AchievementID = 0;
  bool operator==(const EarnedAchievementPayload&) const = default;
};
// Carries a single id, while EarnedAchievementsMessagePod above carries a list; the names differ
// by little, but they belong to different message types.
struct EarnedAchievementPod final : IUnpoddable<EarnedAchievementPayload, EarnedAchievementPod> {
  int32_t AchievementID = 0;
  ZIRE_JSON_FIELDS(AchievementID)
  EarnedAchievementPayload Unpod() const override { return EarnedAchievementPayload{AchievementID}; }
};
using EarnedAchievementMessage =
    IncomingMessageOf<IncomingMessageType::EarnedAchievement, EarnedAchievementPayload, EarnedAchievementPod>;

struct OwnedAccountFeatures {
  std::vector<int32_t> AccountFeaturesOwned;
  bool operator==(const OwnedAccountFeatures&) const = default;
};
struct OwnedAccountFeaturesMessagePod final : IUnpoddable<OwnedAccountFeatures, OwnedAccountFeaturesMessagePod> {
  // Ids stay plain integers through Unpod, so one this client does not know still reaches the
  // handler.
  std::vector<int32_t> AccountFeaturesOwned;
  ZIRE_JSON_FIELDS(AccountFeaturesOwned)
  OwnedAccountFeatures Unpod() const override { return OwnedAccountFeatures{AccountFeaturesOwned}; }
};
using OwnedAccountFeaturesMessage =
    IncomingMessageOf<IncomingMessageType::AccountFeatures, OwnedAccountFeatures, OwnedAccountFeaturesMessagePod>;

// ---- counters, status and subscriptions ----

struct UserStatsMessagePayload final : IUnpoddable<Data::UserStats, UserStatsMessagePayload> {
  // The members come from the same list that yields the JSON form below and the copy in Unpod. A
  // counter added to the list therefore reaches all three, and one declared by hand here would be
  // neither read nor copied.
  ZIRE_USER_STATS_FIELDS(ZIRE_HOME_DECLARE_FIELD)
  ZIRE_HOME_JSON_FIELDS_OF_LIST(ZIRE_USER_STATS_FIELDS)
  Data::UserStats Unpod() const override;
};
using UserStatsMessage = IncomingMessageOf<IncomingMessageType::UserStats, Data::UserStats, UserStatsMessagePayload>;

struct ZeraElderMessagePayload {
  bool IsZeraElder = false;
  ZIRE_JSON_FIELDS(IsZeraElder)
  bool operator==(const ZeraElderMessagePayload&) const = default;
};
using ZeraElderMessage = IncomingMessageOf<IncomingMessageType::ZeraElder, ZeraElderMessagePayload>;

// One entry of the list below, unrelated to platform::Subscription, which keeps a handler
// registered; qualify the name where both are in scope.
struct Subscription {
  int32_t AccountFeatureID = 0;
  int32_t SubscriptionEndDate = 0;
  ZIRE_JSON_FIELDS(AccountFeatureID, SubscriptionEndDate)
  bool operator==(const Subscription&) const = default;
};
struct SubscriptionsMessagePayload {
  std::vector<Subscription> Subscriptions;
  // Each element is read through the field list of Subscription, so a change to that struct's list
  // changes this message as well.
  ZIRE_JSON_FIELDS(Subscriptions)
  bool operator==(const SubscriptionsMessagePayload&) const = default;
};
using SubscriptionsMessage = IncomingMessageOf<IncomingMessageType::Subscriptions, SubscriptionsMessagePayload>;

// The code that links this account to another platform: a secret, never logged.
struct LinkCodeMessagePayload {
  std::string LinkCode;
  ZIRE_JSON_FIELDS(LinkCode)
  bool operator==(const LinkCodeMessagePayload&) const = default;
};
using LinkCodeMessage = IncomingMessageOf<IncomingMessageType::LinkCode, LinkCodeMessagePayload>;

struct AccountDeletionProcessedPayload {
  int32_t Status = 0;
  ZIRE_JSON_FIELDS(Status)
  bool operator==(const AccountDeletionProcessedPayload&) const = default;
};
using AccountDeletionProcessedMessage =
    IncomingMessageOf<IncomingMessageType::AccountDeletionProcessed, AccountDeletionProcessedPayload>;

}  // namespace Home::Messages::Incoming

/*
 * Writes and reads the bodies of menu choices by hand, reads ghost bets, and checks the values a
 * client picked. A menu choice is four leading bytes plus optional extra data. Its size and its
 * bytes both come through WireExtraData, so a shortened will counts the same in each. Reads work
 * on a separate ReadBuffer and hand its position back through AdvanceTo. The checks return false
 * when a value does not pass, with the reason in why.
 */
#include "protocol/game/ActionMessages.h"

#include "protocol/game/OutgoingValues.h"
#include "rules/RecordCodec.h"

namespace {
constexpr int32_t kChoiceBytes = 4;  // type, mode, target, extra-data type
}  // namespace

// Returns the sender's own record, or null, when the body fits. For an oversized forged will the
// text gets the limit less 5 bytes: the four leading bytes and one for the role.
std::shared_ptr<const MenuChoiceExtraDataBase> MenuChoiceMessage::WireExtraData() const {
  if (!extraData || kChoiceBytes + extraData->GetByteCount() <= wire::kMaxBodyByteCount) return extraData;
  const auto* forged = dynamic_cast<const MenuChoiceForgedRoleAndWillData*>(extraData.get());
  // The will is the one part cut here; a record of another kind goes out whole.
  if (!forged) return extraData;
  // The forged role byte, then the will in what is left.
  const wire::FittedText will(forged->forgedLastWill, wire::kMaxBodyByteCount - kChoiceBytes - 1);
  return std::make_shared<MenuChoiceForgedRoleAndWillData>(forged->role, std::string(will.Text()));
}

int32_t MenuChoiceMessage::GetMessageBodyByteCount() const {
  const auto extra = WireExtraData();
  return kChoiceBytes + (extra ? extra->GetByteCount() : 0);
}

void MenuChoiceMessage::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(choiceType));
  writer.WriteByte(static_cast<uint8_t>(choiceMode));
  // The cast keeps the low byte: 300 travels as 44 (300 - 256), and -1 as 255.
  writer.WriteByte(static_cast<uint8_t>(targetIndex));
  const auto extra = WireExtraData();
  if (!extra) {
    // Type 0 fills the fourth byte, so a body without extra data is still kChoiceBytes long.
    writer.WriteByte(0);
    return;
  }
  writer.WriteByte(static_cast<uint8_t>(extra->type()));
  extra->WriteBody(writer);
}

bool MenuChoiceMessage::ReadFromInternal() {
  ReadBuffer reader = CreateReadBuffer();
  choiceType = rules_codec::ReadAsSent<MenuChoiceType>(reader.ReadByte(), "choiceType");
  choiceMode = rules_codec::ReadAsSent<MenuChoiceMode>(reader.ReadByte(), "choiceMode");
  targetIndex = reader.ReadByte();
  std::shared_ptr<MenuChoiceExtraDataBase> extra =
      MenuChoiceExtraDataFactory::CreateExtraData(static_cast<MenuChoiceExtraDataType>(reader.ReadByte()));
  if (extra) extra->ReadBody(reader);
  extraData = std::move(extra);
  AdvanceTo(reader);
  return true;
}

bool BetActionMessage::ReadFromInternal() {
  ReadBuffer reader = CreateReadBuffer();
  std::shared_ptr<BetInfo> bet = BetInfoFactory::Create(static_cast<BetType>(reader.ReadByte()));
  if (!bet) return false;
  const bool read = bet->Read(reader);
  // Comes before the check on read, so the position moves on even if the record fails; betInfo is
  // replaced only on success.
  AdvanceTo(reader);
  if (!read) return false;
  betInfo = std::move(bet);
  return true;
}

// ---- values the client picks ------------------------------------------------------------------

bool MenuChoiceMessage::CheckOutgoingValues(std::string& why) const {
  // The mode is checked only once the type has passed.
  return outgoing_values::Names(choiceType, "choiceType", why) && outgoing_values::Names(choiceMode, "choiceMode", why);
}

// The seats are the server's proposal, given back; the answer is the player's.
bool ProposalMessage::CheckOutgoingValues(std::string& why) const { return outgoing_values::Names(status, "status", why); }

bool JudgmentVoteMessage::CheckOutgoingValues(std::string& why) const {
  return outgoing_values::Names(judgmentVote, "judgmentVote", why);
}

bool PirateDuelChoiceMessage::CheckOutgoingValues(std::string& why) const {
  return outgoing_values::Names(duelChoice, "duelChoice", why);
}

bool PotionMasterPotionChoiceMessage::CheckOutgoingValues(std::string& why) const {
  return outgoing_values::Names(potionChoice, "potionChoice", why);
}

// A report names one of the reasons the dialog offers: not 0 (none picked) nor Count.
bool ReportPlayerMessage::CheckOutgoingValues(std::string& why) const {
  if (!outgoing_values::Names(reason, "reason", why)) return false;
  // Count is itself an enumerator, with value 5, so it needs a test of its own beside the name
  // check.
  if (reason == ReportReason::Count) {
    why = "reason " + std::to_string(static_cast<int32_t>(reason)) + " names no reason";
    return false;
  }
  return true;
}

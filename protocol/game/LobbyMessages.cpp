#include "protocol/game/LobbyMessages.h"

int32_t ConnectMessage::GetMessageBodyByteCount() const {
  return GetStringByteCount(UUID) + GetStringByteCount(AccountName) + 1;
}

void ConnectMessage::WriteBody(WriteBuffer& w) const {
  w.Write(UUID);
  w.Write(AccountName);
  w.WriteBool(IsReconnect);
}

bool ConnectMessage::ReadFromInternal() {
  UUID = ReadString();
  AccountName = ReadString();
  IsReconnect = ReadBool();
  return true;
}

int32_t LoginMessage::GetMessageBodyByteCount() const { return GetStringByteCount(lobbyCode) + 9; }

void LoginMessage::WriteBody(WriteBuffer& w) const {
  w.WriteInt(playerId);
  w.WriteInt(userLevel);
  w.Write(lobbyCode);
  w.WriteByte(gameType);
}

bool LoginMessage::ReadFromInternal() {
  playerId = ReadInt();
  userLevel = ReadInt();
  lobbyCode = ReadString();
  gameType = ReadByte();
  return true;
}

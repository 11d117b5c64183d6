/*
 * Holds one number per option type and turns it into a choice by way of a single shared table.
 * Writes go through SetOption, or through Reset for the defaults, and reads that need a choice go
 * through SelectedIndex, which checks the number again. Next and Prev only compute a neighbour, so
 * a caller stores their result with SetOption to move the selection. WriteBody and ReadBody carry
 * the numbers alone, so both ends need the same order of types and choices.
 */
#include "rules/decks/HostOptions.h"

#include "rules/RulesLog.h"

namespace {

int32_t Index(HostOptions::Type type) { return static_cast<int32_t>(type); }

// With the two choices of SHOW_NAMES, 0 and 1 pass while -1 and 2 fail. An empty list accepts
// nothing.
bool NamesChoice(const HostOptions::Data& data, int32_t value) {
  return value >= 0 && static_cast<size_t>(value) < data.options.size();
}

}  // namespace

const std::vector<HostOptions::Data>& HostOptions::choices() {
  // A function-local static is built once and lives until the program ends, so the pointers
  // GetChoice returns into it stay valid.
  static const std::vector<Data> table = [] {
    std::vector<Data> rows;
    Data showNames;
    showNames.type = Type::SHOW_NAMES;
    showNames.startIdx = 0;
    showNames.options = {std::make_shared<OptionPair<bool>>("Show", true),
                         std::make_shared<OptionPair<bool>>("Hide", false)};
    rows.push_back(std::move(showNames));
    return rows;
  }();
  return table;
}

HostOptions::HostOptions(ILogger* logger) : logger_(logger) { Reset(); }

// Writes the start indexes directly instead of calling SetOption, so going back to the defaults
// logs nothing.
void HostOptions::Reset() {
  for (const Data& data : choices()) {
    const int32_t index = Index(data.type);
    if (index >= 0 && index < TypeCount) selections[static_cast<size_t>(index)] = data.startIdx;
  }
}

const HostOptions::Data* HostOptions::GetChoice(Type type) {
  for (const Data& data : choices()) {
    if (data.type == type) return &data;
  }
  return nullptr;
}

void HostOptions::SetOption(Type type, int32_t value) {
  const Data* data = GetChoice(type);
  const int32_t index = Index(type);
  // The type is tested before the value because an unknown type has no start index to fall back on
  // and no slot in selections.
  if (data == nullptr || index < 0 || index >= TypeCount) {
    rules_log::Warning(logger_, "Host option " + ToString(type) + " does not exist; selection " +
                                    std::to_string(value) + " ignored");
    return;
  }
  if (!NamesChoice(*data, value)) {
    rules_log::Warning(logger_, "Host option " + ToString(type) + " has no choice " + std::to_string(value) +
                                    "; using " + std::to_string(data->startIdx));
    value = data->startIdx;
  }
  selections[static_cast<size_t>(index)] = value;
}

int32_t HostOptions::GetOptionSelection(Type type) const {
  const int32_t index = Index(type);
  return index >= 0 && index < TypeCount ? selections[static_cast<size_t>(index)] : 0;
}

// The selections array is public and can be changed without SetOption, so the range is tested on
// reading too. The bad number is reported but stays stored.
int32_t HostOptions::SelectedIndex(const Data& data) const {
  const int32_t selection = GetOptionSelection(data.type);
  if (NamesChoice(data, selection)) return selection;
  rules_log::Warning(logger_, "Host option " + ToString(data.type) + " holds selection " + std::to_string(selection) +
                                  ", which names no choice; using " + std::to_string(data.startIdx));
  return data.startIdx;
}

uint8_t HostOptions::Next(Type type) const {
  const Data* data = GetChoice(type);
  if (data == nullptr || data->options.empty()) return 0;
  const auto count = static_cast<int32_t>(data->options.size());
  return static_cast<uint8_t>((SelectedIndex(*data) + 1) % count);
}

uint8_t HostOptions::Prev(Type type) const {
  const Data* data = GetChoice(type);
  if (data == nullptr || data->options.empty()) return 0;
  const auto count = static_cast<int32_t>(data->options.size());
  // Adding count first keeps the left side from going negative: from index 0 of 2 choices, (0 + 2
  // - 1) % 2 gives 1.
  return static_cast<uint8_t>((SelectedIndex(*data) + count - 1) % count);
}

const HostOptions::OptionPairBase* HostOptions::SelectedChoice(Type type) const {
  const Data* data = GetChoice(type);
  if (data == nullptr) return nullptr;
  const int32_t index = SelectedIndex(*data);
  // The second test matters for a type with an empty choice list, where even the start index names
  // nothing.
  return NamesChoice(*data, index) ? data->options[static_cast<size_t>(index)].get() : nullptr;
}

std::string HostOptions::GetTitle(Type type) { return "GUI_GAME_OPTIONS_DESC_" + std::to_string(Index(type)); }

std::string HostOptions::GetDescription(Type type) const {
  const OptionPairBase* choice = SelectedChoice(type);
  return choice != nullptr ? choice->key : std::string();
}

void HostOptions::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(TypeCount));
  for (int32_t selection : selections) writer.WriteByte(static_cast<uint8_t>(selection));
}

uint8_t HostOptions::ReadBody(ReadBuffer& reader) {
  const uint8_t count = reader.ReadByte();
  std::array<uint8_t, TypeCount> read{};
  // Reads as many bytes as were announced, even beyond TypeCount, so the reader ends just past
  // this body. With a count of 3 and one known type, the first value is kept, two are dropped and
  // 3 is returned.
  for (int i = 0; i < count; ++i) {
    const uint8_t value = reader.ReadByte();
    if (i < TypeCount) read[static_cast<size_t>(i)] = value;
  }
  // Only a complete body changes the record.
  Reset();
  for (int i = 0; i < count && i < TypeCount; ++i) SetOption(static_cast<Type>(i), read[static_cast<size_t>(i)]);
  return count;
}

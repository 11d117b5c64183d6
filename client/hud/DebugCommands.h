#pragma once
// The developer console's commands. Each is built once by the console and run with the typed
// line split at single spaces, keyword first; false means its arguments did not suffice. The
// commands only ask: the game server decides whether the account may do what they send.

#include <memory>
#include <string>
#include <utility>
#include <vector>

class BaseCommand {
 public:
  explicit BaseCommand(std::string help = {}) : helpText(std::move(help)) {}
  virtual ~BaseCommand() = default;

  std::string helpText;

  virtual std::string GetHelpText() const { return helpText; }
  virtual bool ExecuteCommand(const std::vector<std::string>& args) = 0;
};

// Keyword to command, in table order; keywords compare by ordinal ignoring case.
class DebugCommandTable {
 public:
  void Add(std::string keyword, std::unique_ptr<BaseCommand> command);
  BaseCommand* Find(std::string_view keyword) const;
  const std::vector<std::pair<std::string, std::unique_ptr<BaseCommand>>>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<BaseCommand>>> entries_;
};

// The console's table: "/help", "/name", "/quality", ... "/testchat".
void FillDebugCommandTable(DebugCommandTable& table);

namespace DebugCommandsDetail {
// The words after the keyword joined by single spaces.
std::string JoinAfterKeyword(const std::vector<std::string>& args);
// Splits at every single space, keeping empty words.
std::vector<std::string> SplitCommandLine(std::string_view line);
}  // namespace DebugCommandsDetail

#pragma once
// The developer console's command table. The console panel (the HUD's) owns one table and runs
// what is typed against it; the commands themselves belong to the developer tools, which sit
// beside the HUD, so the panel asks this seam to fill its table. Until the tools install theirs,
// the stand-in fills nothing and every typed word is unknown.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One console command, run with every word of the typed line, the command word first. False
// means the words it needs are missing or out of range; the console then says so.
class BaseCommand {
 public:
  explicit BaseCommand(std::string help = "Help text for BaseCommand") : helpText(std::move(help)) {}
  virtual ~BaseCommand() = default;

  std::string helpText;

  virtual bool ExecuteCommand(const std::vector<std::string>& args) = 0;
  virtual std::string GetHelpText() const { return helpText; }
};

// Command word to command, in registration order; words compare ignoring ASCII case.
class DebugCommandTable {
 public:
  void Add(std::string keyword, std::unique_ptr<BaseCommand> command);
  BaseCommand* Find(std::string_view keyword) const;
  const std::vector<std::pair<std::string, std::unique_ptr<BaseCommand>>>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<BaseCommand>>> entries_;
};

namespace DebugCommandLine {
// Splits at every single space, keeping empty words ("/dev  x" is "/dev", "", "x").
std::vector<std::string> Split(std::string_view line);
// The words after the command word joined by single spaces.
std::string JoinAfterKeyword(const std::vector<std::string>& args);
}  // namespace DebugCommandLine

class IDebugCommandTableSeam {
 public:
  virtual ~IDebugCommandTableSeam() = default;
  virtual void Fill(DebugCommandTable& table) = 0;

  // The installed seam, else the stand-in. An installed seam must outlive its use; null puts
  // the stand-in back.
  static IDebugCommandTableSeam& Current();
  static void Install(IDebugCommandTableSeam* seam);
};

class StandInDebugCommandTable final : public IDebugCommandTableSeam {
 public:
  void Fill(DebugCommandTable&) override {}
};

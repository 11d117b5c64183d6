/*
 * Decides whether the walking tip is due and builds its sentence from the key labels.
 */
#include "client/home/popups/ControlsTipRules.h"

namespace ControlsTipRules {

bool ShouldShow(bool alreadyShown, bool phone) { return !alreadyShown && !phone; }

std::string Text(const std::string& up, const std::string& left, const std::string& down, const std::string& right) {
  std::string keys;
  for (const std::string* key : {&up, &left, &down, &right}) {
    if (key->empty()) continue;
    // The space goes in only between labels: "W", "", "S", "D" gives "Walk with W S D or the arrow
    // keys."
    if (!keys.empty()) keys += ' ';
    keys += *key;
  }
  if (keys.empty()) return "Walk with the arrow keys.";
  return "Walk with " + keys + " or the arrow keys.";
}

}  // namespace ControlsTipRules

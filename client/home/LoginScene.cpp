/*
 * Picks the name a registration submits, drawing digits from the caller's generator so that
 * repeated calls continue one random sequence.
 */
#include "client/home/LoginScene.h"

namespace LoginScene {

std::string RegistrationName(const std::string& configuredName, std::mt19937& random) {
  if (!configuredName.empty()) return configuredName;
  std::uniform_int_distribution<int> digit(0, 9);
  std::string name = "Player";
  // Digits are drawn one at a time, so leading zeros are kept, as in "Player004217".
  for (int i = 0; i < 6; ++i) name.push_back(static_cast<char>('0' + digit(random)));
  return name;
}

}  // namespace LoginScene

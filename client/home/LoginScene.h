#pragma once
// The rules of the login scene that need no scene: which name a new account asks for.

#include <cstdint>
#include <random>
#include <string>

namespace LoginScene {

// The user name a registration asks for: the configured one when there is one, otherwise
// "Player" followed by six random digits (letters and digits only, which every language's name
// rules allow).
std::string RegistrationName(const std::string& configuredName, std::mt19937& random);

// How many generated names a registration tries when the server says a name is taken.
inline constexpr int32_t MaxGeneratedNameAttempts = 3;

}  // namespace LoginScene

/*
 * Checks the name used for a registration: a configured name is returned unchanged, an empty one
 * gives "Player" and six digits drawn from the caller's generator.
 */
#include "client/home/LoginScene.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

TEST(LoginSceneRegistrationName, TheConfiguredNameWinsElseSixRandomDigitsAfterPlayer) {
  // The fixed seed repeats the same draws on every run, so the last check cannot fail by chance.
  std::mt19937 random(5);
  EXPECT_EQ(LoginScene::RegistrationName("Newcomer", random), "Newcomer");
  const std::string a = LoginScene::RegistrationName("", random);
  const std::string b = LoginScene::RegistrationName("", random);
  for (const std::string& name : {a, b}) {
    ASSERT_EQ(name.size(), 12u) << name;
    EXPECT_EQ(name.substr(0, 6), "Player");
    for (char c : name.substr(6)) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << name;
  }
  // A retry after a taken name asks for another one.
  EXPECT_NE(a, b);
}

}  // namespace

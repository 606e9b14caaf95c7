// headless_platform_fixture.h: a test fixture that runs each test on a fresh headless platform.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"

class HeadlessPlatformTest : public ::testing::Test {
 protected:
  // Starts the platform with no earlier test's records, on a screen of width x height when given.
  void StartPlatform(int width = 0, int height = 0) {
    headless::Reset();
    if (width > 0 && height > 0) {
      headless::SetScreenSize(width, height);
    }
    InitPlatform();
  }
  void SetUp() override { StartPlatform(); }
  void TearDown() override {
    ShutdownPlatform();
    headless::Reset();
  }
};

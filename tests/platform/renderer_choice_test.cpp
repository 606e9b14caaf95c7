// renderer_choice_test.cpp: which renderer the game asks SDL for, from the environment and what the
// X server offers.
#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ChoiceCase {
  const char* forced;
  XServerOffer offer;
  RendererKind kind;
  bool forcedChoice;
  const char* reasonContains;
};

const XServerOffer NoServer{};
const XServerOffer PlainServer{true, ""};
const XServerOffer Dri3Server{true, "DRI3"};

TEST(RendererChoice, FollowsTheEnvironmentFirstAndThenTheServer) {
  const ChoiceCase cases[] = {
      {nullptr, PlainServer, RendererKind::Software, false, "no DRI3, DRI2 or vendor GL"},
      {nullptr, Dri3Server, RendererKind::Accelerated, false, "offers DRI3"},
      {nullptr, NoServer, RendererKind::Accelerated, false, "no X server"},
      {"", PlainServer, RendererKind::Software, false, "no DRI3"},
      {"software", Dri3Server, RendererKind::Software, true, "QUORVANE_RENDERER=software"},
      {"accelerated", PlainServer, RendererKind::Accelerated, true,
       "QUORVANE_RENDERER=accelerated"},
      {"accelerated", NoServer, RendererKind::Accelerated, true, "QUORVANE_RENDERER=accelerated"},
      // A value the game does not know is said to be ignored, and the server decides.
      {"gpu", PlainServer, RendererKind::Software, false, "QUORVANE_RENDERER=gpu is neither"},
      {"Software", Dri3Server, RendererKind::Accelerated, false, "is neither"},
  };
  for (const ChoiceCase& testCase : cases) {
    const std::string label = std::string(testCase.forced ? testCase.forced : "(unset)") + " / " +
                              (testCase.offer.reachable ? "server" : "no server") + " " +
                              testCase.offer.gpuExtension;
    const RendererChoice choice = ChooseRenderer(testCase.forced, testCase.offer);
    EXPECT_EQ(choice.kind, testCase.kind) << label;
    EXPECT_EQ(choice.forced, testCase.forcedChoice) << label;
    EXPECT_NE(choice.reason.find(testCase.reasonContains), std::string::npos)
        << label << ": " << choice.reason;
  }
}

struct RasteriserCase {
  bool forced;
  const char* videoDriver;
  bool keepAccelerated;
  const char* reasonContains;
};

// OpenGL on a CPU rasteriser gives way to the software renderer only where that one has a window
// surface to draw into: under SDL's X11 driver. Elsewhere the window would stay empty.
TEST(RendererChoice, KeepsACpuRasteriserWhereTheSoftwareRendererCannotShowAWindow) {
  const RasteriserCase cases[] = {
      {false, "x11", false, "CPU rasteriser"},
      {false, "wayland", true, "cannot show a window through SDL's wayland video driver"},
      {false, "kmsdrm", true, "kmsdrm"},
      {false, nullptr, true, "cannot show a window"},
      {true, "x11", true, "QUORVANE_RENDERER=accelerated"},
      {true, "wayland", true, "QUORVANE_RENDERER=accelerated"},
  };
  for (const RasteriserCase& testCase : cases) {
    const std::string label = std::string(testCase.forced ? "forced, " : "chosen, ") +
                              (testCase.videoDriver ? testCase.videoDriver : "(no driver)");
    const CpuRasteriserVerdict verdict = JudgeCpuRasteriser(testCase.forced, testCase.videoDriver);
    EXPECT_EQ(verdict.keepAccelerated, testCase.keepAccelerated) << label;
    EXPECT_NE(verdict.reason.find(testCase.reasonContains), std::string::npos)
        << label << ": " << verdict.reason;
  }
}

}  // namespace

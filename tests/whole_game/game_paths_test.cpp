// The whole game on the headless backend, one script per path through its screens.
#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>

#include "frame_parts/asset_catalogue.h"
#include "frame/main_sequence.h"
#include "platform/headless/headless.h"
#include "tests/support/game_folder.h"
#include "tests/whole_game/game_script.h"

namespace {

constexpr std::uint32_t DarkBody = 0xFF202080;
constexpr std::uint32_t LightBody = 0xFFF0F040;

// Three levels of one move each: the piece on the right end moves into the gap on row 2, 3 or 4.
class GamePathsTest : public testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    headless::SetScreenSize(GameWidth, GameHeight);
    for (int level = 1; level <= 3; ++level) {
      const int row = level + 1;
      WriteBytes("levels/puzzle_" + std::to_string(level),
                 LevelFileBytes({{4, row}, {5, row}, {6, row}}, {{4, row, 2}, {6, row, 16}}));
    }
    WriteBmp("images/pieceN.bmp", SolidImage(88, 88, DarkBody));
    WriteBmp("images/pieceB.bmp", SolidImage(88, 88, LightBody));
    headless::SetFrameObserver([this](const Image&, std::int64_t frame) { ObserveFrame(frame); });
  }

  // Forms level `level` of the fixture: the right-hand piece moves next to the left-hand one.
  static void FormFixtureLevel(int level) {
    ClickNode(6, level + 1);
    ClickNode(5, level + 1);
  }

  std::optional<std::int32_t> ProgressFile() const {
    const std::vector<std::uint8_t> bytes = ReadBytes("levels/level");
    if (bytes.size() != 4) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24);
  }

  void WriteProgress(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    WriteBytes("levels/level",
               {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)});
  }

  int Chimes() const {
    int chimes = 0;
    for (const headless::PlayedSound& sound : headless::SoundLog()) {
      chimes += sound.soundId == SoundId::Chime;
    }
    return chimes;
  }

  // Records every change of the progress file, and the chimes heard before each frame was shown.
  void ObserveFrame(std::int64_t frame) {
    const std::optional<std::int32_t> progress = ProgressFile();
    if (progress && (progressHistory_.empty() || progressHistory_.back() != *progress)) {
      progressHistory_.push_back(*progress);
    }
    chimesBeforeFrame_[frame] = Chimes();
    lightBodiesInFrame_[frame] = CountLightBodies();
  }

  static int CountLightBodies() {
    int bodies = 0;
    for (std::int64_t row = 2; row <= 4; ++row) {
      for (std::int64_t column = 4; column <= 6; ++column) {
        const Rgb pixel = PixelAtNode(column, row);
        bodies += pixel.red == 0xF0 && pixel.green == 0xF0 && pixel.blue == 0x40;
      }
    }
    return bodies;
  }

  TemporaryGameFolder folder_;
  std::vector<std::int32_t> progressHistory_;
  std::map<std::int64_t, int> chimesBeforeFrame_;
  std::map<std::int64_t, int> lightBodiesInFrame_;
};

TEST_F(GamePathsTest, ContinueWithoutProgressPlaysEveryLevelToTheEndingAndExits) {
  ClickMenuEntry(ContinueY);
  for (int level = 1; level <= 3; ++level) {
    FormFixtureLevel(level);
    WaitOutFormedPause();
  }
  headless::PressEscape();  // ignored on the ending screen
  for (int frame = 0; frame < 5; ++frame) {
    headless::Hover(100, 100);
  }
  headless::ReleaseEscape();
  ClickMenuEntry(ExitY);

  EXPECT_EQ(RunGame(), 0);
  EXPECT_EQ(headless::StepsLeft(), 1u) << "only the release after the exit click is left";
  EXPECT_EQ(Chimes(), 3);
  // Forming levels 1 and 2 stored their successors; forming the last level stored nothing.
  EXPECT_EQ(progressHistory_, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(ProgressFile(), 3);
}

// The title's logo is let go once the title is composed; the ending loads it from its file again.
// A logo file gone by then leaves the ending's logo area undrawn, as a missing logo does.
TEST_F(GamePathsTest, TheEndingLoadsTheLogoAfresh) {
  constexpr std::uint32_t LogoColour = 0xFF10C0A0;
  constexpr std::int64_t LogoCentreY = GameHeight / 2 - 50 - 40 / 2;
  for (const bool logoRemoved : {false, true}) {
    SetUp();
    std::filesystem::remove("levels/level");  // each run starts at level 1
    WriteBmp(LogoPath, SolidImage(60, 40, LogoColour));
    std::map<std::int64_t, bool> logoInFrame;
    headless::SetFrameObserver([&](const Image& frame, std::int64_t number) {
      logoInFrame[number] =
          frame.pixels[static_cast<std::size_t>(LogoCentreY * GameWidth + GameWidth / 2)] ==
          LogoColour;
      if (logoRemoved && number == 10) {
        std::filesystem::remove(LogoPath);
      }
    });
    headless::Hover(100, 100);  // a title frame shown before the click
    ClickMenuEntry(ContinueY);
    for (int level = 1; level <= 3; ++level) {
      FormFixtureLevel(level);
      WaitOutFormedPause();
    }
    ClickMenuEntry(ExitY);
    ASSERT_EQ(RunGame(), 0);
    ASSERT_GT(logoInFrame.size(), 10u);
    EXPECT_TRUE(logoInFrame.begin()->second) << "the title shows the logo";
    EXPECT_EQ(logoInFrame.rbegin()->second, !logoRemoved) << "the ending's last frame";
  }
}

TEST_F(GamePathsTest, ChimeFollowsTheFirstFrameShownWithEveryPieceLight) {
  ClickMenuEntry(ContinueY);
  FormFixtureLevel(1);
  headless::PressEscape();
  EXPECT_EQ(RunGame(), 0);

  std::int64_t formedFrame = 0;
  for (const auto& [frame, lightBodies] : lightBodiesInFrame_) {
    if (lightBodies == 2) {
      formedFrame = frame;
      break;
    }
  }
  ASSERT_GT(formedFrame, 0) << "no frame showed both pieces light";
  EXPECT_EQ(chimesBeforeFrame_[formedFrame], 0) << "the formed frame is shown before the chime";
  EXPECT_EQ(chimesBeforeFrame_[formedFrame + 1], 1);
  EXPECT_EQ(Chimes(), 1);
  EXPECT_FALSE(ProgressFile()) << "Escape during the pause writes nothing";
}

TEST_F(GamePathsTest, ContinueStartsAtTheStoredLevel) {
  WriteProgress(3);
  ClickMenuEntry(ContinueY);
  FormFixtureLevel(3);  // only level 3's board has its pieces on row 4
  WaitOutFormedPause();
  ClickMenuEntry(ExitY);
  EXPECT_EQ(RunGame(), 0);
  EXPECT_EQ(Chimes(), 1);
  EXPECT_EQ(ProgressFile(), 3) << "the last level writes nothing";
}

TEST_F(GamePathsTest, ResetStartsAtLevelOneAndStoresOnlyWhenALevelIsFormed) {
  WriteProgress(3);
  ClickMenuEntry(ResetY);
  FormFixtureLevel(1);
  WaitOutFormedPause();
  headless::PressEscape();
  EXPECT_EQ(RunGame(), 0);
  EXPECT_EQ(progressHistory_, (std::vector<std::int32_t>{3, 2}));
}

TEST_F(GamePathsTest, ResetThenEscapeLeavesTheProgressFileAlone) {
  WriteProgress(3);
  ClickMenuEntry(ResetY);
  headless::PressEscape();
  EXPECT_EQ(RunGame(), 0);
  EXPECT_EQ(ProgressFile(), 3);
  EXPECT_EQ(Chimes(), 0);
}

TEST_F(GamePathsTest, EscapeOnTheTitleEndsTheGame) {
  headless::Hover(10, 10);
  headless::PressEscape();
  EXPECT_EQ(RunGame(), 0);
  EXPECT_EQ(headless::FramesPresented(), 2);
  EXPECT_FALSE(ProgressFile());
}

TEST_F(GamePathsTest, ButtonHeldOntoAnEntryChoosesItAndBeatsEscapeInTheSameFrame) {
  headless::Hold(10, 10);
  headless::Hover(MenuX, ResetY - 300);
  headless::AddStep({MenuX, ResetY, {}, true});  // moved onto "Reset" with Escape down
  EXPECT_EQ(RunGame(), 0);
  // Two title frames, then the level's first frame, whose keyboard sample still sees Escape.
  EXPECT_EQ(headless::FramesPresented(), 3);
  const Rgb body = PixelAtNode(4, 2);
  EXPECT_EQ(body.blue, DarkBody & 0xFF) << "level 1 was shown";
}

TEST_F(GamePathsTest, NoLevelFilesGoStraightThroughAnEmptyLevelToTheEnding) {
  for (int level = 1; level <= 3; ++level) {
    std::filesystem::remove("levels/puzzle_" + std::to_string(level));
  }
  ClickMenuEntry(ContinueY);
  WaitOutFormedPause();
  ClickMenuEntry(ExitY);
  EXPECT_EQ(RunGame(), 0);
  EXPECT_EQ(Chimes(), 1) << "an empty level is formed at once";
  EXPECT_FALSE(ProgressFile());
}

// A signal from the system at a chosen moment: the game ends through its shutdown with exit code 0,
// without presenting another frame, and a level formed before the signal is not lost.
struct EndSignalCase {
  std::string name;
  int signal;
  enum class Moment { Title, Playing, FormedFirst, FormedLast, Ending } moment;
  std::optional<std::int32_t> progressAfter;
};

void PrintTo(const EndSignalCase& c, std::ostream* os) {
  *os << c.name;
}

class EndSignalTest : public GamePathsTest, public testing::WithParamInterface<EndSignalCase> {
 protected:
  void SetUp() override {
    GamePathsTest::SetUp();
    headless::SetFrameLimit(1000);  // a game that ignores the signal fails instead of running on
    headless::SetFrameObserver([this](const Image&, std::int64_t frame) {
      ObserveFrame(frame);
      if (signalledAt_ == 0 && ItIsTheMoment(frame)) {
        signalledAt_ = frame;
        std::raise(GetParam().signal);
      }
    });
  }

  bool ItIsTheMoment(std::int64_t frame) {
    const int chimes = Chimes();
    if (chimes == 3 && thirdChimeAt_ == 0) {
      thirdChimeAt_ = frame;
    }
    const Rgb body = PixelAtNode(4, 2);
    switch (GetParam().moment) {
      case EndSignalCase::Moment::Title:
        return frame == 3;
      case EndSignalCase::Moment::Playing:
        return body.blue == (DarkBody & 0xFF) && chimes == 0;
      case EndSignalCase::Moment::FormedFirst:
        return chimes == 1;
      case EndSignalCase::Moment::FormedLast:
        return chimes == 3;
      case EndSignalCase::Moment::Ending:
        return chimes == 3 && frame > thirdChimeAt_ + 130;  // the pause has run out
    }
    return false;
  }

  std::int64_t signalledAt_ = 0;
  std::int64_t thirdChimeAt_ = 0;
};

TEST_P(EndSignalTest, EndsAtOnceWithExitCodeZeroKeepingFormedLevels) {
  for (int frame = 0; frame < 5; ++frame) {
    headless::Hover(10, 10);
  }
  ClickMenuEntry(ContinueY);
  for (int frame = 0; frame < 20; ++frame) {
    headless::Hover(10, 10);
  }
  for (int level = 1; level <= 3; ++level) {
    FormFixtureLevel(level);
    WaitOutFormedPause();
  }

  EXPECT_EQ(RunGame(), 0);
  ASSERT_GT(signalledAt_, 0) << "the moment never came";
  EXPECT_EQ(headless::FramesPresented(), signalledAt_) << "no frame is shown after the signal";
  EXPECT_EQ(ProgressFile(), GetParam().progressAfter);
  struct sigaction action {};
  sigaction(GetParam().signal, nullptr, &action);
  EXPECT_EQ(action.sa_handler, SIG_DFL) << "the shutdown gives the signal back its default action";
}

using Moment = EndSignalCase::Moment;
INSTANTIATE_TEST_SUITE_P(
    Signals, EndSignalTest,
    testing::Values(EndSignalCase{"SIGTERM on the title", SIGTERM, Moment::Title, std::nullopt},
                    EndSignalCase{"SIGINT during play", SIGINT, Moment::Playing, std::nullopt},
                    EndSignalCase{"SIGTERM after forming", SIGTERM, Moment::FormedFirst, 2},
                    EndSignalCase{"SIGINT after forming", SIGINT, Moment::FormedFirst, 2},
                    EndSignalCase{"SIGHUP after forming", SIGHUP, Moment::FormedFirst, 2},
                    EndSignalCase{"SIGHUP after the last level", SIGHUP, Moment::FormedLast, 3},
                    EndSignalCase{"SIGTERM on the ending", SIGTERM, Moment::Ending, 3}),
    [](const testing::TestParamInfo<EndSignalCase>& param) {
      std::string name;
      for (const char letter : param.param.name) {
        name += std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
      }
      return name;
    });

}  // namespace

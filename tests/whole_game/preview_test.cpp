// The level preview draws exactly the game's own first frame of a level, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "frame/main_sequence.h"
#include "model/level_files.h"
#include "platform/headless/headless.h"
#include "platform/raster/decode.h"
#include "tests/support/game_folder.h"
#include "tests/support/requirement.h"

namespace {

namespace fs = std::filesystem;

// Level 12 of the shipped levels has a piece on (7, 4); each pointer rests over it, so the hover
// ring is part of the frame.
struct PreviewCase {
  std::int64_t width;
  std::int64_t height;
  std::int64_t pointerX;
  std::int64_t pointerY;
};

void PrintTo(const PreviewCase& c, std::ostream* out) {
  *out << c.width << "x" << c.height;
}

constexpr std::int64_t Level = 12;

// A copy of the built game folder's content, whose progress file says level 12.
void CopyGameContent() {
  for (const char* folder : {"images", "sfx", "levels"}) {
    fs::copy(fs::path(QUORVANE_GAME_DIR) / folder, folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  fs::remove("levels/level");
  LevelProgress = Level;
  WriteProgressFile();
}

// The game from the title: "Continue" is clicked, then the button comes up with the pointer over
// the piece, which is where the first frame of the level finds it. Escape follows.
std::optional<Image> GameFirstLevelFrame(const PreviewCase& c) {
  headless::Reset();
  headless::SetScreenSize(c.width, c.height);
  std::optional<Image> first;
  headless::SetFrameObserver([&first](const Image& frame, std::int64_t number) {
    if (number == 1) {
      first = frame;  // the title's only frame is the click, which is not presented
    }
  });
  headless::Hold(c.width / 2, c.height / 2 + 50 + 20);
  headless::Release(c.pointerX, c.pointerY);
  headless::PressEscape();
  EXPECT_EQ(RunGame(), 0);
  return first;
}

std::optional<Image> PreviewFrame(const PreviewCase& c) {
  const std::string command = std::string(QUORVANE_PREVIEW) + " . " + std::to_string(Level) +
                              " preview.bmp --pointer " + std::to_string(c.pointerX) + " " +
                              std::to_string(c.pointerY) + " --size " + std::to_string(c.width) +
                              "x" + std::to_string(c.height);
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return LoadImageFile("preview.bmp").image;
}

class PreviewTest : public testing::TestWithParam<PreviewCase> {
 protected:
  TemporaryGameFolder folder_;
};

TEST_P(PreviewTest, PreviewIsTheGamesFirstFrameOfTheLevel) {
  const PreviewCase& c = GetParam();
  CopyGameContent();
  const std::optional<Image> game = GameFirstLevelFrame(c);
  const std::optional<Image> preview = PreviewFrame(c);
  ASSERT_TRUE(game && preview);
  ASSERT_EQ(preview->width, game->width);
  ASSERT_EQ(preview->height, game->height);
  std::int64_t differing = 0;
  std::optional<std::int64_t> firstDifference;
  for (std::size_t index = 0; index < game->pixels.size(); ++index) {
    // The file keeps colours only; the game's own pixels are opaque.
    if ((preview->pixels[index] & 0xFFFFFFu) != (game->pixels[index] & 0xFFFFFFu)) {
      ++differing;
      firstDifference = firstDifference.value_or(static_cast<std::int64_t>(index));
    }
  }
  EXPECT_EQ(differing, 0) << "first at (" << firstDifference.value_or(0) % c.width << ", "
                          << firstDifference.value_or(0) / c.width << ")";
}

// (7, 4) is centred on (960, 540) at 1920 x 1080 and on (683, 384) at 1366 x 768.
INSTANTIATE_TEST_SUITE_P(Displays, PreviewTest,
                         testing::Values(PreviewCase{1920, 1080, 970, 530},
                                         PreviewCase{1366, 768, 690, 380}));

}  // namespace

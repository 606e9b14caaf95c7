// preview.cpp: a level's first play frame, drawn by the game itself and written to a BMP file.
//
//   quorvane_preview GAME_FOLDER LEVEL OUT.bmp|OUT.png [--formed SOURCE.txt] [--pointer X Y]
//                    [--carry COLUMN ROW] [--size WIDTHxHEIGHT]
// Runs on the headless backend: the game's start-up loads the sprites and fonts of the game folder,
// the level is set up as the level loop sets it up (model and backdrop), and the play loop draws
// its first frame with the pointer resting at (X, Y) (1700, 950 unless given), so the hover ring,
// the links, the glows and the pointer are exactly the game's. With --formed, the pieces stand as
// in the level source's formed picture instead of the level file's start. With --carry, the first
// frame's click lifts the piece on that node, and the frame shown is the piece carried to the
// pointer. A name ending in .png writes a PNG file instead of a BMP.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "frame/level_sequence.h"
#include "frame/start_up.h"
#include "frame_parts/screen_layout.h"
#include "level_library/level_text.h"
#include "level_library/model_view.h"
#include "model/board_geometry.h"
#include "model/level_files.h"
#include "model/model_reset.h"
#include "model/screen_geometry.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/system/report.h"
#include "render/backdrop.h"
#include "screens/play_loop.h"
#include "tools/image/frame_file.h"

namespace {

struct PreviewRequest {
  std::string gameFolder;
  std::int64_t level = 0;
  std::string output;
  std::string formedSource;  // empty: the level file's start
  std::int64_t pointerX = 1700;
  std::int64_t pointerY = 950;
  std::optional<std::pair<std::int64_t, std::int64_t>> carried;  // node (column, row) to lift
  std::int64_t width = ReferenceWidth;
  std::int64_t height = ReferenceHeight;
};

constexpr const char* Usage =
    "usage: quorvane_preview GAME_FOLDER LEVEL OUT.bmp|OUT.png [--formed SOURCE.txt]\n"
    "                        [--pointer X Y] [--carry COLUMN ROW] [--size WIDTHxHEIGHT]\n";

std::optional<std::int64_t> WholeNumber(const char* text) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0') {
    return std::nullopt;
  }
  return value;
}

bool ReadSize(const std::string& text, PreviewRequest& request) {
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) {
    return false;
  }
  const auto width = WholeNumber(text.substr(0, cross).c_str());
  const auto height = WholeNumber(text.substr(cross + 1).c_str());
  if (!width || !height || *width < 1 || *height < 1 || *width > 8192 || *height > 8192) {
    return false;
  }
  request.width = *width;
  request.height = *height;
  return true;
}

// The options after the three positional arguments; false on anything it does not understand.
bool ReadOptions(int argc, char** argv, PreviewRequest& request) {
  for (int index = 4; index < argc; ++index) {
    const std::string option = argv[index];
    if (option == "--formed" && index + 1 < argc) {
      request.formedSource = argv[++index];
    } else if (option == "--pointer" && index + 2 < argc) {
      const auto x = WholeNumber(argv[index + 1]);
      const auto y = WholeNumber(argv[index + 2]);
      if (!x || !y) {
        return false;
      }
      request.pointerX = *x;
      request.pointerY = *y;
      index += 2;
    } else if (option == "--carry" && index + 2 < argc) {
      const auto column = WholeNumber(argv[index + 1]);
      const auto row = WholeNumber(argv[index + 2]);
      if (!column || !row) {
        return false;
      }
      request.carried = {*column, *row};
      index += 2;
    } else if (option == "--size" && index + 1 < argc) {
      if (!ReadSize(argv[++index], request)) {
        return false;
      }
    } else {
      return false;
    }
  }
  return true;
}

std::optional<PreviewRequest> ReadRequest(int argc, char** argv) {
  if (argc < 4) {
    return std::nullopt;
  }
  PreviewRequest request;
  request.gameFolder = argv[1];
  const auto level = WholeNumber(argv[2]);
  if (!level) {
    return std::nullopt;
  }
  request.level = *level;
  request.output = std::filesystem::absolute(argv[3]).string();
  if (!ReadOptions(argc, argv, request)) {
    return std::nullopt;
  }
  if (!request.formedSource.empty()) {
    request.formedSource = std::filesystem::absolute(request.formedSource).string();
  }
  return request;
}

// Start-up as the game does it, on a headless screen of the requested size, in the game folder.
bool StartInGameFolder(const PreviewRequest& request) {
  std::error_code error;
  std::filesystem::current_path(request.gameFolder, error);
  if (error) {
    Report("cannot enter " + request.gameFolder + ": " + error.message());
    return false;
  }
  headless::Reset();
  headless::SetScreenSize(request.width, request.height);
  OpenDisplay("Quorvane");
  LoadPlayAssets();
  ResetModel();
  CountLevelFiles();
  if (request.level < 1 || request.level > LevelCount) {
    Report(request.gameFolder + " holds levels 1 to " + std::to_string(LevelCount) +
           "; there is no level " + std::to_string(request.level));
    return false;
  }
  LevelProgress = request.level;
  InitBoardGeometry(ScreenLayout.ScreenWidth, ScreenLayout.ScreenHeight);
  return true;
}

// The level as its first frame finds it: the level file's start, or the source's formed picture.
bool SetUpPreviewLevel(const PreviewRequest& request) {
  SetUpLevel();
  if (request.formedSource.empty()) {
    return true;
  }
  const Outcome<LevelSource> parsed = LoadLevelSource(request.formedSource);
  if (!parsed) {
    Report(request.formedSource + ": " + parsed.reason());
    return false;
  }
  ShowBoardInModel(parsed->solved);
  ComposeLevelBackdrop(LevelProgress, LevelCount);
  return true;
}

// The play loop's first frame, the pointer resting at the requested place; or, with a piece to
// carry, the frame after a click on it and a move to that place. Escape is held from that frame's
// step on, so the loop ends after the next frame.
Image FirstPlayFrame(const PreviewRequest& request) {
  std::int64_t shownFrame = 1;
  if (request.carried) {
    const ScreenPoint node = NodeCentre(request.carried->first, request.carried->second);
    headless::Hold(node.x, node.y);
    headless::Release(request.pointerX, request.pointerY);
    shownFrame = 3;
  }
  Image shown;
  headless::SetFrameObserver([&shown, shownFrame](const Image& frame, std::int64_t number) {
    if (number == shownFrame) {
      shown = frame;
    }
  });
  headless::AddStep({request.pointerX, request.pointerY, {}, true});
  RunPlayLoop();
  return shown;
}

bool WriteFrame(const Image& frame, const std::string& path) {
  if (!WriteFrameFile(frame, path)) {
    Report("cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<PreviewRequest> request = ReadRequest(argc, argv);
  if (!request) {
    ReportText(Usage);
    return 2;
  }
  const bool shown = StartInGameFolder(*request) && SetUpPreviewLevel(*request) &&
                     WriteFrame(FirstPlayFrame(*request), request->output);
  // The game's own shutdown: closes the fonts and drops the sprites that start-up loaded.
  ShutdownPlatform();
  return shown ? 0 : 1;
}

// The whole game on damaged, missing and hostile input: every case plays the same script and must
// end through the ordinary shutdown with exit code 0, with the progress file as the rules leave it.
//
// Each case runs the game in a child process, so that a crash is a failed case rather than a lost
// test run, and so that a file-size limit, a changed font configuration or a dropped privilege
// stays with the case that asked for it.
#include <fontconfig/fontconfig.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/main_sequence.h"
#include "model/asset_numbers.h"
#include "platform/headless/headless.h"
#include "tests/support/game_folder.h"
#include "tests/support/hostile_files.h"
#include "tests/support/process_limits.h"
#include "tests/whole_game/game_script.h"
#include "tools/picture_samples/crafted_pictures.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Milliseconds per frame: the two-second pause after a formed level lasts 21 frames.
constexpr std::int64_t FramePeriod = 100;

// What the progress file path holds after the run.
struct ProgressAfter {
  enum class Kind { File, Nothing, Folder, Link } kind = Kind::File;
  Bytes bytes;
};

ProgressAfter Holds(Bytes bytes) {
  return {ProgressAfter::Kind::File, std::move(bytes)};
}
const ProgressAfter NoFile{ProgressAfter::Kind::Nothing, {}};
const ProgressAfter StillAFolder{ProgressAfter::Kind::Folder, {}};
const ProgressAfter StillALink{ProgressAfter::Kind::Link, {}};

// The permissions and owner the progress file must have after the run.
struct FileModeAfter {
  fs::perms perms;
  uid_t owner;
};

struct BadInputCase {
  std::string name;
  // Applied to the game folder before the game starts.
  std::function<void()> damage;
  ProgressAfter progressAfter;
  // Applied in the game's own process just before it starts: limits and settings of the run.
  std::function<void()> constrain = [] {};
  // Whether standard error must say, once, that progress could not be saved / that no font exists.
  bool saysProgressNotSaved = false;
  bool saysNoFont = false;
  // A part of a line that standard error must hold exactly once: the file refused and why.
  std::string says = "";
  // Run in the game's own process at every frame it presents, with the frame's number: a change
  // made while the game runs.
  std::function<void(std::int64_t)> atFrame = [](std::int64_t) {};
  std::optional<FileModeAfter> modeAfter = std::nullopt;
};

void PrintTo(const BadInputCase& c, std::ostream* os) {
  *os << c.name;
}

// ---- The fixture game: the shipped pictures and sounds, three one-move levels, progress 1

Bytes FixtureLevel(int row) {
  return LevelFileBytes({{4, row}, {5, row}, {6, row}}, {{4, row, 2}, {6, row, 16}});
}

void MakeFixtureGame() {
  const fs::path shipped(QUORVANE_GAME_DIR);
  constexpr auto Everything = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
  fs::copy(shipped / "images", "images", Everything);
  fs::copy(shipped / "sfx", "sfx", Everything);
  if (fs::is_empty("images") || fs::is_empty("sfx")) {
    throw std::runtime_error("the shipped pictures and sounds were not copied");
  }
  for (int level = 1; level <= 3; ++level) {
    WriteBytes("levels/puzzle_" + std::to_string(level), FixtureLevel(level + 1));
  }
  WriteBytes("levels/level", {1, 0, 0, 0});
}

// Level 1 is formed by moving its right-hand piece next to the other; after the pause a few clicks
// land on level 2 (on its free node, where damaged records stand, and on its pieces), then Escape
// ends the play screen or the title, and a click on "= EXIT =" ends the ending screen.
void PlayTheScript() {
  for (int frame = 0; frame < 3; ++frame) {
    headless::Hover(10, 10);
  }
  ClickMenuEntry(ContinueY);
  ClickNode(6, 2);
  ClickNode(5, 2);
  for (int frame = 0; frame < 25; ++frame) {
    headless::Hover(1800, 1000);
  }
  for (const auto& [column, row] : {std::pair{5, 3}, {4, 3}, {0, 0}, {14, 9}}) {
    ClickNode(column, row);
  }
  headless::PressEscape();
  headless::Hover(1800, 1000);
  headless::ReleaseEscape();
  ClickMenuEntry(ExitY);
}

// ---- Damage

Bytes Truncated(const fs::path& path) {
  Bytes bytes = ReadBytes(path);
  bytes.resize(bytes.size() / 2);
  return bytes;
}

Bytes RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 generator(seed);
  Bytes bytes(count);
  for (std::uint8_t& byte : bytes) {
    byte = static_cast<std::uint8_t>(generator());
  }
  return bytes;
}

// Level 2's own board with one more record: column, row and mask as raw bytes.
Bytes LevelTwoWithRecord(int column, int row, int mask) {
  return LevelFileBytes({{4, 3}, {5, 3}, {6, 3}},
                        {{4, 3, 2}, {6, 3, 16}, {column & 0xFF, row & 0xFF, mask & 0xFF}});
}

Bytes LevelTwoWithCount(std::uint8_t count) {
  Bytes bytes = FixtureLevel(3);
  bytes[150] = count;
  return bytes;
}

// A 24-bit BMP header claiming width x height, with no pixel rows at all.
Bytes HugeBmpHeader(std::int32_t width, std::int32_t height) {
  Bytes bytes = ReadBytes(fs::path(QUORVANE_GAME_DIR) / "images/souris.bmp");
  bytes.resize(54);
  for (int index = 0; index < 4; ++index) {
    bytes[18 + index] = static_cast<std::uint8_t>(width >> (8 * index));
    bytes[22 + index] = static_cast<std::uint8_t>(height >> (8 * index));
  }
  return bytes;
}

// A WAV whose format is 3 (floating point) rather than 1 (PCM).
Bytes NotPcm(const fs::path& path) {
  Bytes bytes = ReadBytes(path);
  bytes.at(20) = 3;
  return bytes;
}

void EachSound(const std::function<void(const fs::path&)>& change) {
  change("sfx/1.wav");
  change("sfx/2.wav");
}

constexpr std::uint64_t GiB = std::uint64_t{1} << 30;

// ---- Constraints of the run

void LimitFileSize(rlim_t bytes) {
  signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// The superuser writes into read-only folders; the game then runs as nobody.
void GiveUpTheSuperuser() {
  if (geteuid() != 0) {
    return;
  }
  constexpr uid_t Nobody = 65534;
  if (setgroups(0, nullptr) != 0 || setresgid(Nobody, Nobody, Nobody) != 0 ||
      setresuid(Nobody, Nobody, Nobody) != 0) {
    _exit(90);
  }
}

int ChimesPlayed() {
  int chimes = 0;
  for (const headless::PlayedSound& sound : headless::SoundLog()) {
    chimes += sound.soundId == SoundId::Chime;
  }
  return chimes;
}

// The superuser gives a file to nobody, who runs the game after GiveUpTheSuperuser.
void GiveToNobody(const fs::path& path) {
  constexpr uid_t Nobody = 65534;
  if (chown(path.c_str(), Nobody, Nobody) != 0) {
    throw std::runtime_error("cannot give " + path.string() + " to nobody");
  }
}

// The progress file holding 3, readable by its owner only (as a run with sudo leaves it), in a
// levels folder where anyone may replace it: only the game's own restraint keeps it.
void ProgressOfAnotherUser() {
  WriteBytes("levels/level", {3, 0, 0, 0});
  fs::permissions("levels/level", fs::perms(0600));
  fs::permissions("levels", fs::perms(0777));
}

void LimitOpenFiles(rlim_t count) {
  const rlimit limit{count, count};
  setrlimit(RLIMIT_NOFILE, &limit);
}

// Replaces `path` with a link to itself, which every open refuses with ELOOP.
void MakeLinkLoop(const fs::path& path) {
  fs::remove(path);
  fs::create_symlink(path.filename(), path);
}

// A WAV whose first chunk has an odd size and no pad byte after it, so that the format chunk
// starts one byte early.
Bytes OddChunkWithoutPad() {
  const Bytes sound = MakeWavWith({}, 4096);
  Bytes bytes(sound.begin(), sound.begin() + 12);
  const Bytes oddChunk = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c'};
  bytes.insert(bytes.end(), oddChunk.begin(), oddChunk.end());
  bytes.insert(bytes.end(), sound.begin() + 12, sound.end());
  return bytes;
}

// A font configuration that knows no fonts at all.
void FindNoFonts() {
  const fs::path config = fs::current_path() / "no-fonts.conf";
  WriteBytes(config, [] {
    const std::string text = "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    return Bytes(text.begin(), text.end());
  }());
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  FcInitReinitialize();
}

Bytes Le32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
          static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

std::vector<BadInputCase> Cases() {
  std::vector<BadInputCase> cases = {
      // Folders, fonts
      {"no images folder", [] { fs::remove_all("images"); }, Holds({2, 0, 0, 0})},
      {"no sfx folder", [] { fs::remove_all("sfx"); }, Holds({2, 0, 0, 0})},
      // No levels: level 1 is empty and formed at once, then the ending follows; nothing is
      // written.
      {"no levels folder", [] { fs::remove_all("levels"); }, NoFile},
      // No font: no menu entry can be clicked, and Escape ends the title.
      {"no font found", [] {}, Holds({1, 0, 0, 0}), FindNoFonts, false, true},

      // Level 2 damaged: level 1 is formed and stored first, then level 2 is set up and played.
      {"level file empty", [] { WriteBytes("levels/puzzle_2", {}); }, Holds({2, 0, 0, 0})},
      {"level file short", [] { WriteBytes("levels/puzzle_2", Bytes(100, 1)); },
       Holds({2, 0, 0, 0})},
      {"level file oversized", [] { WriteBytes("levels/puzzle_2", Bytes(1 << 16, 1)); },
       Holds({2, 0, 0, 0})},
      {"level file random bytes", [] { WriteBytes("levels/puzzle_2", RandomBytes(600, 2)); },
       Holds({2, 0, 0, 0})},
      // A count of 0 is formed at once; Escape comes within its pause, so nothing more is stored.
      {"level count 0", [] { WriteBytes("levels/puzzle_2", LevelTwoWithCount(0)); },
       Holds({2, 0, 0, 0})},
      {"level count 127", [] { WriteBytes("levels/puzzle_2", LevelTwoWithCount(127)); },
       Holds({2, 0, 0, 0})},
      {"level count 128", [] { WriteBytes("levels/puzzle_2", LevelTwoWithCount(128)); },
       Holds({2, 0, 0, 0})},
      {"level count 255", [] { WriteBytes("levels/puzzle_2", LevelTwoWithCount(255)); },
       Holds({2, 0, 0, 0})},

      // The progress file as found
      // Empty reads 0: level 0 is empty and formed at once, and 1 is stored after its pause.
      {"progress file empty", [] { WriteBytes("levels/level", {}); }, Holds({1, 0, 0, 0})},
      // Two bytes read 2: level 2 is played, nothing is formed, the file stays as it was.
      {"progress file short",
       [] {
         WriteBytes("levels/level", {2, 0});
       },
       Holds({2, 0})},
      // A folder reads as no file (level 1), and the new value cannot replace it.
      {"progress file is a folder",
       [] {
         fs::remove("levels/level");
         fs::create_directory("levels/level");
       },
       StillAFolder, [] {}, true},
      // Empty levels are formed at once: each pause stores the next number up.
      {"progress file negative", [] { WriteBytes("levels/level", Le32(-5)); }, Holds(Le32(-4))},
      {"progress file 0", [] { WriteBytes("levels/level", Le32(0)); }, Holds(Le32(1))},
      // Beyond the last level the ending follows at once, and nothing is stored.
      {"progress file 2147483647", [] { WriteBytes("levels/level", Le32(2147483647)); },
       Holds(Le32(2147483647))},
      {"progress file -2147483648", [] { WriteBytes("levels/level", Le32(-2147483647 - 1)); },
       Holds(Le32(-2147483647))},

      // Sounds
      {"sounds missing", [] { EachSound([](const fs::path& path) { fs::remove(path); }); },
       Holds({2, 0, 0, 0})},
      {"sounds truncated",
       [] { EachSound([](const fs::path& path) { WriteBytes(path, Truncated(path)); }); },
       Holds({2, 0, 0, 0})},
      {"sounds not PCM",
       [] { EachSound([](const fs::path& path) { WriteBytes(path, NotPcm(path)); }); },
       Holds({2, 0, 0, 0})},

      // Pictures claiming huge sizes
      {"title picture claims 32768 x 32768",
       [] { WriteBytes("images/1.jpg", BaselineJpeg(32768, 32768, 100)); }, Holds({2, 0, 0, 0})},
      {"pointer sprite claims 32768 x 32768",
       [] { WriteBytes("images/souris.bmp", HugeBmpHeader(32768, 32768)); }, Holds({2, 0, 0, 0})},

      // Writing the progress file fails
      {"levels folder read-only", [] { fs::permissions("levels", fs::perms(0555)); },
       Holds({1, 0, 0, 0}), GiveUpTheSuperuser, true},
      {"disk full half-way through the write", [] {}, Holds({1, 0, 0, 0}), [] { LimitFileSize(2); },
       true},

      // What stands but cannot be read is named with the system's reason, and a progress file
      // that could not be read is never replaced: level 1 is formed, and the file still holds 3.
      {"progress file of another user", ProgressOfAnotherUser, Holds({3, 0, 0, 0}),
       GiveUpTheSuperuser, false, false,
       "could not read the progress file levels/level (Permission denied); play starts at level 1 "
       "and no progress is saved, so that file stays as it is. Make it readable (or remove it) and "
       "start the game again."},
      {"progress file a link loop", [] { MakeLinkLoop("levels/level"); }, StillALink, [] {}, false,
       false,
       "could not read the progress file levels/level (Too many levels of symbolic links); play "
       "starts at level 1 and no progress is saved"},
      // No level counts, and level 1's empty board is no formed level: Escape ends it.
      {"level file a link loop", [] { MakeLinkLoop("levels/puzzle_1"); }, Holds({1, 0, 0, 0}),
       [] {}, false, false, "could not load levels/puzzle_1: Too many levels of symbolic links."},
      {"levels folder a file",
       [] {
         fs::remove_all("levels");
         WriteBytes("levels", {1, 0, 0, 0});
       },
       NoFile, [] {}, false, false, "could not load levels/puzzle_1: Not a directory."},
      // Level 2 is taken from the player while level 1's pause runs: level 1 is stored, and level
      // 2's empty board is not formed, so 3 is never stored.
      {.name = "level file made unreadable during play",
       .damage =
           [] {
             GiveToNobody("levels/puzzle_2");
             fs::permissions("levels", fs::perms(0777));
           },
       .progressAfter = Holds({2, 0, 0, 0}),
       .constrain = GiveUpTheSuperuser,
       .says = "could not load levels/puzzle_2: Permission denied.",
       .atFrame =
           [](std::int64_t frame) {
             if (frame == 12) {
               fs::permissions("levels/puzzle_2", fs::perms::none);
             }
             // A second chime would be level 2's empty board taken as formed.
             if (ChimesPlayed() > 1) {
               _exit(3);
             }
           }},
      // Too few file descriptors: the real reason, not a missing font or a bare "cannot be read".
      {"open files limited to 8", [] {}, Holds({1, 0, 0, 0}), [] { LimitOpenFiles(8); }, false,
       false, "could not load levels/puzzle_1: Too many open files."},
      // A hang-up ignored by whoever started the game (nohup) does not end it on the title.
      {.name = "hang-up ignored when started",
       .damage = [] {},
       .progressAfter = Holds({2, 0, 0, 0}),
       .constrain = [] { signal(SIGHUP, SIG_IGN); },
       .atFrame =
           [](std::int64_t frame) {
             if (frame == 2) {
               raise(SIGHUP);
             }
           }},
      // The saved file keeps the old one's permissions and owner.
      {.name = "progress file private to another user",
       .damage =
           [] {
             fs::permissions("levels/level", fs::perms(0600));
             GiveToNobody("levels/level");
           },
       .progressAfter = Holds({2, 0, 0, 0}),
       .modeAfter = FileModeAfter{fs::perms(0600), 65534}},
      {"sounds with an odd chunk and no pad byte",
       [] { EachSound([](const fs::path& path) { WriteBytes(path, OddChunkWithoutPad()); }); },
       Holds({2, 0, 0, 0}), [] {}, false, false,
       "sfx/1.wav: not a playable PCM WAV sound (\"LIST\" chunk of odd size 3 without its pad "
       "byte)"},
  };

  // Files that are not what their names promise. None is opened in a way that waits; none is read
  // beyond what judging it needs.
  const std::vector<BadInputCase> hostile = {
      {"nothing damaged", [] {}, Holds({2, 0, 0, 0})},
      // Read as absent (level 1); the saved file then takes the FIFO's place.
      {"progress file is a FIFO", [] { MakeFifo("levels/level"); }, Holds({2, 0, 0, 0}), [] {},
       false, false, "levels/level: not a regular file"},
      // Level 2 counts as missing: level 1 is the last, and the ending follows it unsaved.
      {"level file is a FIFO", [] { MakeFifo("levels/puzzle_2"); }, Holds({1, 0, 0, 0}), [] {},
       false, false, "levels/puzzle_2: not a regular file"},
      {"title picture is a FIFO", [] { MakeFifo("images/1.jpg"); }, Holds({2, 0, 0, 0}), [] {},
       false, false, "images/1.jpg: not a regular file"},
      {"sound is a FIFO", [] { MakeFifo("sfx/1.wav"); }, Holds({2, 0, 0, 0}), [] {}, false, false,
       "sfx/1.wav: not a regular file"},
      {"sounds of 1 GiB",
       [] { EachSound([](const fs::path& path) { MakeSparseFile(path, ReadBytes(path), GiB); }); },
       Holds({2, 0, 0, 0}), [] {}, false, false,
       "sfx/2.wav: file too large for a sound (1024 MiB; the limit is 32 MiB)"},
      {"sounds longer than 30 seconds",
       [] {
         EachSound([](const fs::path& path) {
           WriteBytes(path, MakeWavWith({.sampleRate = 8000, .bitsPerSample = 8}, 8000 * 31));
         });
       },
       Holds({2, 0, 0, 0}), [] {}, false, false,
       "sfx/1.wav: not a playable PCM WAV sound (longer than 30 seconds)"},
      {"sounds MS-ADPCM",
       [] {
         EachSound([](const fs::path& path) {
           WriteBytes(path, MakeWavWith({.format = 2, .bitsPerSample = 4}, 4096));
         });
       },
       Holds({2, 0, 0, 0}), [] {}, false, false,
       "sfx/2.wav: not a playable PCM WAV sound (format 2, not PCM)"},
      {"title picture of 2 GiB of zeros", [] { MakeSparseFile("images/1.jpg", {}, 2 * GiB); },
       Holds({2, 0, 0, 0}), [] {}, false, false, "images/1.jpg: not a BMP or JPEG picture"},
      {"pointer sprite of 2 GiB",
       [] {
         MakeSparseFile("images/souris.bmp", {'B', 'M'}, 2 * GiB);
       },
       Holds({2, 0, 0, 0}), [] {}, false, false,
       "images/souris.bmp: file too large for a picture (the limit is 257 MiB)"},
      {"title picture progressive 8192 x 8192",
       [] {
         WriteBytes("images/1.jpg", ProgressiveJpeg(8192, 8192, 3, 0, 8192 / 8 * 8192 / 8 * 3 / 8));
       },
       Holds({2, 0, 0, 0}), [] {}, false, false,
       "images/1.jpg: picture needs more than 256 MiB of memory to decode"},
      {"level picture damaged 8192 x 8192",
       [] { WriteBytes("images/2.jpg", BaselineJpeg(8192, 8192, 100)); }, Holds({2, 0, 0, 0}),
       [] {}, false, false, "images/2.jpg: damaged or truncated picture data"},
      // A write killed half-way left its temporary file; the next start removes it.
      {"temporary file of an ended save",
       [] {
         WriteBytes("levels/level." + std::to_string(EndedProcess()) + ".new", {9, 0, 0, 0});
       },
       Holds({2, 0, 0, 0})},
  };
  cases.insert(cases.end(), hostile.begin(), hostile.end());

  // Records outside the board, on either axis, and masks with no arm or unknown bits: level 2
  // cannot be formed with them, and the game goes on.
  for (const int place : {-128, -1, 15, 16, 17, 127}) {
    cases.push_back({"record at column " + std::to_string(place),
                     [place] { WriteBytes("levels/puzzle_2", LevelTwoWithRecord(place, 3, 2)); },
                     Holds({2, 0, 0, 0})});
    cases.push_back({"record at row " + std::to_string(place),
                     [place] { WriteBytes("levels/puzzle_2", LevelTwoWithRecord(5, place, 2)); },
                     Holds({2, 0, 0, 0})});
  }
  for (const int mask : {0, 64, 128, 255}) {
    cases.push_back({"record with mask " + std::to_string(mask),
                     [mask] { WriteBytes("levels/puzzle_2", LevelTwoWithRecord(5, 3, mask)); },
                     Holds({2, 0, 0, 0})});
  }

  // Pictures and sprites: the title picture, a level backdrop's picture, a piece and the pointer.
  for (const std::string name : {"1.jpg", "2.jpg", "pieceN.bmp", "souris.bmp"}) {
    const fs::path path = fs::path("images") / name;
    const fs::path other = path.extension() == ".jpg" ? "images/zel.bmp" : "images/0.jpg";
    cases.push_back({name + " missing", [path] { fs::remove(path); }, Holds({2, 0, 0, 0})});
    cases.push_back({name + " empty", [path] { WriteBytes(path, {}); }, Holds({2, 0, 0, 0})});
    cases.push_back(
        {name + " truncated", [path] { WriteBytes(path, Truncated(path)); }, Holds({2, 0, 0, 0})});
    cases.push_back({name + " of the wrong format",
                     [path, other] { WriteBytes(path, ReadBytes(other)); }, Holds({2, 0, 0, 0})});
  }
  return cases;
}

ProgressAfter ProgressNow() {
  std::error_code error;
  if (fs::is_symlink("levels/level", error)) {
    return StillALink;
  }
  if (fs::is_directory("levels/level", error)) {
    return StillAFolder;
  }
  if (!fs::is_regular_file("levels/level", error)) {
    return NoFile;
  }
  return Holds(ReadBytes("levels/level"));
}

int CountLinesContaining(const std::string& text, const std::string& part) {
  int count = 0;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    count += text.substr(start, end - start).find(part) != std::string::npos;
  }
  return count;
}

class BadInputTest : public testing::TestWithParam<BadInputCase> {
 protected:
  TemporaryGameFolder folder_;
};

TEST_P(BadInputTest, EndsNormallyAndKeepsTheProgressFileIntact) {
  const BadInputCase& c = GetParam();
  MakeFixtureGame();
  c.damage();
  StandardErrorCapture standardError;
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    c.constrain();
    headless::Reset();
    headless::SetScreenSize(GameWidth, GameHeight);
    headless::SetFramePeriod(FramePeriod);
    headless::SetFrameLimit(400);  // a game that does not end aborts and fails the case
    headless::SetFrameObserver(
        [&c](const Image&, std::int64_t frameNumber) { c.atFrame(frameNumber); });
    PlayTheScript();
    _exit(RunGame());
  }
  int status = 0;
  rusage usage{};
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(wait4(child, &status, 0, &usage), child);
  // A figure for the record, not a check: how long the whole scripted run took, and its peak
  // resident memory.
  std::printf("[ figures  ] %s: %lld ms, peak %ld MiB\n", c.name.c_str(),
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - started)
                                         .count()),
              usage.ru_maxrss / 1024);
  std::error_code ignored;
  fs::permissions("levels", fs::perms(0755), ignored);  // so that the folder can be removed
  const std::string said = standardError.Text();

  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << said;
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
  const ProgressAfter progress = ProgressNow();
  EXPECT_EQ(progress.kind, c.progressAfter.kind);
  EXPECT_EQ(progress.bytes, c.progressAfter.bytes);
  EXPECT_EQ(CountLinesContaining(said, "progress could not be saved"),
            static_cast<int>(c.saysProgressNotSaved))
      << said;
  EXPECT_EQ(CountLinesContaining(said, "no font answering"), static_cast<int>(c.saysNoFont))
      << said;
  if (!c.says.empty()) {
    EXPECT_EQ(CountLinesContaining(said, c.says), 1) << said;
  }
  if (c.modeAfter) {
    struct stat file {};
    ASSERT_EQ(stat("levels/level", &file), 0);
    EXPECT_EQ(fs::perms(file.st_mode & 07777), c.modeAfter->perms);
    EXPECT_EQ(file.st_uid, c.modeAfter->owner);
  }
  for (const fs::directory_entry& entry :
       fs::directory_iterator("levels", fs::directory_options::skip_permission_denied, ignored)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "level" || name.starts_with("puzzle_")) << "left behind: " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInputTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<BadInputCase>& param) {
                           std::string name;
                           for (const char letter : param.param.name) {
                             name +=
                                 std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
                           }
                           return name;
                         });

}  // namespace

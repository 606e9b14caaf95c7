// level_tool.cpp: the level tool: compile, decompile, check, solve, show, moves, difficulty, centre
// and gen.
//
//   quorvane_level_tool compile <source.txt> <level file>
//   quorvane_level_tool decompile <level file>              source text (solved layout found by
//                                                           search)
//   quorvane_level_tool check <file>...                     sources (.txt) or level files
//   quorvane_level_tool solve <file> [limit] [--budget S]   count arrangements, show the first
//   quorvane_level_tool show <file>
//   quorvane_level_tool moves <source.txt>                  the replay moves, as node pairs
//   quorvane_level_tool difficulty [--budget S] <file>...   the grader's tier, technique counts and
//                                                           score per level, then the curve rules
//   quorvane_level_tool centre <source.txt>...              move each level to the screen's middle
//                                                           (rewrites the sources, comments kept)
//   quorvane_level_tool gen <seed> <nodes> <pieces> <extra links %> [name] [--budget S]
//                           [--repairs N]           mend an ambiguous layout up to N times (0 by
//                                                   default: each seed's level as it always was)
//   quorvane_level_tool safe-area                            the positions a level may use
//
// solve, difficulty and gen give each solver search a budget (--budget SECONDS, 5 by default)
// and say so when it runs out; gen spends it on measuring the new level's search effort.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "level_library/centre.h"
#include "level_library/difficulty_report.h"
#include "level_library/generator.h"
#include "level_library/level_file.h"
#include "level_library/level_text.h"
#include "level_library/proof.h"
#include "level_library/quick_refusal.h"
#include "level_library/replay.h"
#include "level_library/safe_area.h"
#include "level_library/shipped_level_rules.h"
#include "level_library/show.h"
#include "level_library/solver.h"
#include "model/screen_geometry.h"
#include "platform/system/atomic_file.h"
#include "platform/system/report.h"

namespace {

constexpr double DefaultBudgetSeconds = 5;

// "5 s", "0.5 s": the budget as the messages give it.
std::string Seconds(double seconds) {
  std::ostringstream text;
  text << seconds << " s";
  return text.str();
}

// Takes "NAME NUMBER" out of the arguments, leaving `value` as it is when the option is absent;
// false when its number is missing or outside 0 < number <= most (0 allowed when `zeroAllowed`).
bool TakeOption(std::vector<std::string>& args, const std::string& name, double most,
                bool zeroAllowed, double& value) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != name) {
      continue;
    }
    if (i + 1 == args.size()) {
      return false;
    }
    char* end = nullptr;
    value = std::strtod(args[i + 1].c_str(), &end);
    if (end == args[i + 1].c_str() || *end != '\0' || !(value > 0 || (zeroAllowed && value == 0)) ||
        value > most) {
      return false;
    }
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i + 2));
    return true;
  }
  return true;
}

bool IsSource(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".txt") == 0;
}

// Reads a source, or a level file as a source without a solved grid.
std::optional<LevelSource> Load(const std::string& path) {
  if (IsSource(path)) {
    const Outcome<LevelSource> parsed = LoadLevelSource(path);
    if (!parsed) {
      Report(parsed.reason());
      return std::nullopt;
    }
    return *parsed;
  }
  const auto bytes = ReadBytes(path);
  if (!bytes) {
    Report("cannot read " + path);
    return std::nullopt;
  }
  const Outcome<Board> decoded = DecodeLevelFile(*bytes);
  if (!decoded) {
    Report(path + ": " + decoded.reason());
    return std::nullopt;
  }
  LevelSource level;
  level.start = *decoded;
  return level;
}

std::string Node(GridCell cell) {
  return "(" + std::to_string(cell.column) + "," + std::to_string(cell.row) + ")";
}

int Compile(const std::string& source, const std::string& output) {
  const auto level = Load(source);
  if (!level) {
    return 1;
  }
  const Outcome<> kept = level->solved == Board{} ? CheckBoard(level->start) : CheckSource(*level);
  for (const std::string& problem : kept.reasons()) {
    Report(source + ": " + problem);
  }
  if (!kept) {
    return 1;
  }
  return WriteFileAtomically(output, EncodeLevelFile(level->start)) ? 0 : 1;
}

int Decompile(const std::string& path) {
  auto level = Load(path);
  if (!level) {
    return 1;
  }
  const SolveResult result = SolveLevel(level->start, 1);
  if (!result.found.empty()) {
    level->solved = result.found.front();
  }
  std::cout << FormatLevelText(*level, "decompiled from " + path);
  return 0;
}

int Check(const std::vector<std::string>& paths) {
  int failures = 0;
  for (const std::string& path : paths) {
    const auto level = Load(path);
    if (!level) {
      ++failures;
      continue;
    }
    std::vector<std::string> problems =
        (IsSource(path) ? CheckSource(*level) : CheckBoard(level->start)).reasons();
    if (const auto reason = QuickRefusal(level->start)) {
      problems.push_back("no solution: " + *reason);
    } else if (ProveArrangements(level->start, 1).solutions == 0) {
      problems.push_back("no solution");
    }
    for (const std::string& problem : problems) {
      Report(path + ": " + problem);
    }
    failures += problems.empty() ? 0 : 1;
  }
  return failures == 0 ? 0 : 1;
}

int Solve(const std::string& path, int limit, double budgetSeconds) {
  const auto level = Load(path);
  if (!level) {
    return 1;
  }
  if (const auto reason = QuickRefusal(level->start)) {
    std::cout << "solutions: 0 (" << *reason << ")\n";
    return 1;
  }
  SearchControl control;
  SetBudget(control, budgetSeconds);
  const SolveResult result = SolveLevel(level->start, limit, &control);
  if (result.end != SearchEnd::Finished) {
    std::cout << "could not count the arrangements of " << path << " within "
              << Seconds(budgetSeconds) << "\nfound so far: " << result.solutions
              << "\nexplored so far: " << result.explored << "\n";
    return 1;
  }
  std::cout << "solutions: " << result.solutions
            << (result.stoppedAtLimit ? " (limit reached)" : "")
            << "\nexplored: " << result.explored << "\n";
  if (!result.found.empty()) {
    std::cout << ShowBoard(result.found.front());
  }
  return result.solutions > 0 ? 0 : 1;
}

int Show(const std::string& path) {
  const auto level = Load(path);
  if (!level) {
    return 1;
  }
  std::cout << "start (" << CompletePieceCount(level->start) << " of "
            << PieceMasks(level->start).size() << " pieces complete):\n"
            << ShowBoard(level->start);
  if (level->solved != Board{}) {
    std::cout << "solved:\n" << ShowBoard(level->solved);
  }
  return 0;
}

int Moves(const std::string& path) {
  const auto level = Load(path);
  if (!level || level->solved == Board{}) {
    Report(path + ": needs a source with a solved grid");
    return 1;
  }
  for (const Move& move : ReplayMoves(*level)) {
    std::cout << Node(move.from) << " -> " << Node(move.to) << "\n";
  }
  return 0;
}

// The grader's report: each level's tier, technique counts and score, then the curve rules.
int Difficulty(const std::vector<std::string>& paths, double budgetSeconds) {
  std::vector<GradedLevel> graded;
  for (const std::string& path : paths) {
    const auto level = Load(path);
    if (!level) {
      return 1;
    }
    SearchControl control;
    SetBudget(control, budgetSeconds);
    graded.push_back({path, GradeLevel(level->start, &control)});
  }
  std::cout << DifficultyReport(graded);
  for (const GradedLevel& level : graded) {
    if (level.grade.outcome != Grade::Outcome::Solved) {
      return 1;
    }
  }
  return 0;
}

// The "#" lines of a source, without the "#" and the space after it, one per line.
std::string CommentOf(const std::string& path) {
  std::ifstream in(path);
  std::string comment;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '#') {
      const std::size_t textStart = line.size() > 1 && line[1] == ' ' ? 2 : 1;
      comment += line.substr(textStart) + "\n";
    }
  }
  return comment;
}

// Distance of the board's node box from the screen's middle, in whole pixels.
int OffCentre(const Board& board) {
  const ScreenPoint doubled = DoubledBoardCentre(board);
  return static_cast<int>(
      std::lround(std::hypot(doubled.x - ReferenceWidth, doubled.y - ReferenceHeight) / 2));
}

int Centre(const std::vector<std::string>& paths) {
  int failures = 0;
  for (const std::string& path : paths) {
    const auto level = IsSource(path) ? Load(path) : std::nullopt;
    if (!level) {
      Report(path + ": needs a readable level source");
      ++failures;
      continue;
    }
    const BoardShift shift = CentringShift(level->start);
    const LevelSource centred = CentreLevel(*level);
    std::cout << path << ": " << shift.columns << " columns, " << shift.rows << " rows; off centre "
              << OffCentre(level->start) << " px -> " << OffCentre(centred.start) << " px\n";
    if (shift == BoardShift{}) {
      continue;
    }
    const std::string text = FormatLevelText(centred, CommentOf(path));
    if (!WriteFileAtomically(path, text)) {
      Report(path + ": cannot write");
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

int Generate(const std::vector<std::string>& args, double budgetSeconds, int repairs) {
  if (args.size() < 4) {
    return 2;
  }
  GeneratorSettings settings;
  settings.seed = static_cast<std::uint32_t>(std::strtoul(args[0].c_str(), nullptr, 10));
  settings.nodes = std::atoi(args[1].c_str());
  settings.pieces = std::atoi(args[2].c_str());
  settings.extraLinks = std::atoi(args[3].c_str());
  settings.repairs = repairs;
  auto generated = GenerateLevel(settings);
  if (!generated) {
    Report("no unique layout found for these settings");
    return 1;
  }
  generated->level.name = args.size() > 4 ? args[4] : "Untitled";
  // The effort is the difficulty measure, which only the solver gives; the generator's proof is
  // a different, faster search.
  SearchControl control;
  SetBudget(control, budgetSeconds);
  const SolveResult measured = SolveLevel(generated->level.solved, 2, &control);
  const std::string effort = measured.end == SearchEnd::Finished
                                 ? std::to_string(measured.explored)
                                 : "not measured within " + Seconds(budgetSeconds);
  std::cout << FormatLevelText(generated->level, "made by: quorvane_level_tool gen " + args[0] +
                                                     " " + args[1] + " " + args[2] + " " + args[3] +
                                                     "\nsearch effort: " + effort);
  return 0;
}

// The safe area as rows of the lattice, odd rows indented as on the screen: "#" for a position a
// level may use, "." for one that some display from 1280 x 720 up cuts.
int SafeArea() {
  std::cout << "safe area (every display from " << DisplayName(SmallestDisplay) << " up):\n";
  std::cout << "       ";
  for (int column = 0; column < GridColumns; ++column) {
    std::cout << (column < 10 ? " " : "") << column << "  ";
  }
  std::cout << "\n";
  for (int row = 0; row < GridRows; ++row) {
    std::cout << "row " << row << "  " << (row % 2 == 1 ? "  " : "");
    for (int column = 0; column < GridColumns; ++column) {
      std::cout << "  " << (CellPlayable({column, row}) ? '#' : '.') << " ";
    }
    std::cout << "\n";
  }
  return 0;
}

int Usage() {
  Report(
      "usage: quorvane_level_tool "
      "compile|decompile|check|solve|show|moves|difficulty|centre|gen|safe-area ...");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "safe-area") {
    return SafeArea();
  }
  if (argc < 3) {
    return Usage();
  }
  const std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  double budgetSeconds = DefaultBudgetSeconds;
  double repairs = 0;
  if ((command == "solve" || command == "difficulty" || command == "gen") &&
      !TakeOption(args, "--budget", 1e6, false, budgetSeconds)) {
    Report("--budget needs a number of seconds");
    return 2;
  }
  if (command == "gen" && !TakeOption(args, "--repairs", 1000, true, repairs)) {
    Report("--repairs needs a number from 0 to 1000");
    return 2;
  }
  if (command == "compile" && args.size() == 2) {
    return Compile(args[0], args[1]);
  }
  if (command == "decompile" && args.size() == 1) {
    return Decompile(args[0]);
  }
  if (command == "check") {
    return Check(args);
  }
  if (command == "solve" && !args.empty()) {
    return Solve(args[0], args.size() > 1 ? std::atoi(args[1].c_str()) : 1000, budgetSeconds);
  }
  if (command == "show" && args.size() == 1) {
    return Show(args[0]);
  }
  if (command == "moves" && args.size() == 1) {
    return Moves(args[0]);
  }
  if (command == "difficulty" && !args.empty()) {
    return Difficulty(args, budgetSeconds);
  }
  if (command == "centre") {
    return Centre(args);
  }
  if (command == "gen") {
    const int result = Generate(args, budgetSeconds, static_cast<int>(repairs));
    return result == 2 ? Usage() : result;
  }
  return Usage();
}

// level_tool.cpp: the level tool: compile, decompile, check, solve, show, moves, difficulty,
// centre, gen and safe-area, each a row of the command table below with its arguments and help.
//
// Every command that searches gives each search a budget (--budget SECONDS, 5 by default) and says
// so when it runs out. Messages and problems go to standard error through report.h; answers go to
// standard output through Answer.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "level_library/centre.h"
#include "level_library/difficulty_report.h"
#include "level_library/generator.h"
#include "level_library/grade_aim.h"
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

// The options any command may be given, taken out of its arguments before it runs.
struct Options {
  double budgetSeconds = DefaultBudgetSeconds;
  int repairs = 0;
  // gen's aim at a grade (--tier, --score), and those options as given, for the "made by" line.
  std::optional<GradeAim> aim;
  std::string aimOptions;
  // gen's --shape SOURCE: the nodes may lie only where that level source's nodes lie.
  std::string shapePath;
};

// Every answer the tool gives goes out here, on standard output.
void Answer(const std::string& text) {
  PrintOutput(text);
}

// "5 s", "0.5 s": the budget as the messages give it.
std::string Seconds(double seconds) {
  std::ostringstream text;
  text << seconds << " s";
  return text.str();
}

// A control whose deadline is the budget from now.
struct BudgetedControl {
  explicit BudgetedControl(double seconds) { SetBudget(control, seconds); }
  SearchControl control;
};

// A whole number from `least` to `most`, the whole argument; nothing otherwise.
std::optional<long long> WholeNumber(const std::string& text, long long least, long long most) {
  if (text.empty()) {
    return std::nullopt;
  }
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < least || value > most) {
    return std::nullopt;
  }
  return value;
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

int Compile(const std::vector<std::string>& args, const Options&) {
  const std::string& source = args[0];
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
  return WriteFileAtomically(args[1], EncodeLevelFile(level->start)) ? 0 : 1;
}

// The source text of a level file, its solved grid the first arrangement the solver finds within
// the budget; a level that no arrangement forms, or whose search runs out, keeps its start alone.
int Decompile(const std::vector<std::string>& args, const Options& options) {
  const std::string& path = args[0];
  auto level = Load(path);
  if (!level) {
    return 1;
  }
  int result = 0;
  if (const Outcome<> formable = QuickCheckInBareWords(level->start); !formable) {
    Report(path + ": no arrangement forms it: " + formable.reason());
    result = 1;
  } else {
    BudgetedControl budget(options.budgetSeconds);
    const SolveResult solved = SolveLevel(level->start, 1, &budget.control);
    if (!solved.found.empty()) {
      level->solved = solved.found.front();
    } else if (solved.end != SearchEnd::Finished) {
      Report(path + ": no formed arrangement found within " + Seconds(options.budgetSeconds));
      result = 1;
    } else {
      Report(path + ": no arrangement forms it");
      result = 1;
    }
  }
  Answer(FormatLevelText(*level, "decompiled from " + path));
  return result;
}

int Check(const std::vector<std::string>& paths, const Options& options) {
  int failures = 0;
  for (const std::string& path : paths) {
    const auto level = Load(path);
    if (!level) {
      ++failures;
      continue;
    }
    std::vector<std::string> problems =
        (IsSource(path) ? CheckSource(*level) : CheckBoard(level->start)).reasons();
    if (const Outcome<> formable = QuickCheckInBareWords(level->start); !formable) {
      problems.push_back("no solution: " + formable.reason());
    } else {
      BudgetedControl budget(options.budgetSeconds);
      const SolveResult proof = ProveArrangements(level->start, 1, &budget.control);
      if (proof.end != SearchEnd::Finished) {
        problems.push_back("no arrangement found within " + Seconds(options.budgetSeconds));
      } else if (proof.solutions == 0) {
        problems.push_back("no solution");
      }
    }
    for (const std::string& problem : problems) {
      Report(path + ": " + problem);
    }
    failures += problems.empty() ? 0 : 1;
  }
  return failures == 0 ? 0 : 1;
}

int Solve(const std::vector<std::string>& args, const Options& options) {
  const std::string& path = args[0];
  int limit = 1000;
  if (args.size() > 1) {
    const auto number = WholeNumber(args[1], 1, 1000000);
    if (!number) {
      Report("the limit must be a whole number from 1 to 1000000, not " + args[1]);
      return 2;
    }
    limit = static_cast<int>(*number);
  }
  const auto level = Load(path);
  if (!level) {
    return 1;
  }
  if (const Outcome<> formable = QuickCheckInBareWords(level->start); !formable) {
    Answer("solutions: 0 (" + formable.reason() + ")\n");
    return 1;
  }
  BudgetedControl budget(options.budgetSeconds);
  const SolveResult result = SolveLevel(level->start, limit, &budget.control);
  if (result.end != SearchEnd::Finished) {
    Answer("could not count the arrangements of " + path + " within " +
           Seconds(options.budgetSeconds) + "\nfound so far: " + std::to_string(result.solutions) +
           "\nexplored so far: " + std::to_string(result.explored) + "\n");
    return 1;
  }
  std::string text = "solutions: " + std::to_string(result.solutions) +
                     (result.stoppedAtLimit ? " (limit reached)" : "") +
                     "\nexplored: " + std::to_string(result.explored) + "\n";
  if (!result.found.empty()) {
    text += ShowBoard(result.found.front());
  }
  Answer(text);
  return result.solutions > 0 ? 0 : 1;
}

int Show(const std::vector<std::string>& args, const Options&) {
  const auto level = Load(args[0]);
  if (!level) {
    return 1;
  }
  std::string text = "start (" + std::to_string(CompletePieceCount(level->start)) + " of " +
                     std::to_string(PieceMasks(level->start).size()) + " pieces complete):\n" +
                     ShowBoard(level->start);
  if (level->solved != Board{}) {
    text += "solved:\n" + ShowBoard(level->solved);
  }
  Answer(text);
  return 0;
}

int Moves(const std::vector<std::string>& args, const Options&) {
  const std::string& path = args[0];
  const auto level = Load(path);
  if (!level || level->solved == Board{}) {
    Report(path + ": needs a source with a solved grid");
    return 1;
  }
  std::string text;
  for (const Move& move : ReplayMoves(*level)) {
    text += Node(move.from) + " -> " + Node(move.to) + "\n";
  }
  Answer(text);
  return 0;
}

// The grader's report: each level's tier, technique counts and score, then the curve rules.
int Difficulty(const std::vector<std::string>& paths, const Options& options) {
  std::vector<GradedLevel> graded;
  for (const std::string& path : paths) {
    const auto level = Load(path);
    if (!level) {
      return 1;
    }
    BudgetedControl budget(options.budgetSeconds);
    graded.push_back({path, GradeLevel(level->start, &budget.control)});
  }
  Answer(DifficultyReport(graded));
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

int Centre(const std::vector<std::string>& paths, const Options&) {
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
    Answer(path + ": " + std::to_string(shift.columns) + " columns, " + std::to_string(shift.rows) +
           " rows; off centre " + std::to_string(OffCentre(level->start)) + " px -> " +
           std::to_string(OffCentre(centred.start)) + " px\n");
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

int Generate(const std::vector<std::string>& args, const Options& options) {
  const auto seed = WholeNumber(args[0], 0, 0xFFFFFFFFLL);
  const auto nodes = WholeNumber(args[1], 0, 1000);
  const auto pieces = WholeNumber(args[2], 0, 1000);
  const auto extraLinks = WholeNumber(args[3], 0, 100);
  if (!seed || !nodes || !pieces || !extraLinks) {
    Report(
        "gen needs whole numbers: a seed from 0 to 4294967295, nodes, pieces and extra links "
        "from 0 to 100 (%)");
    return 2;
  }
  if (const Outcome<> size =
          GenerationSizeCheck(static_cast<int>(*nodes), static_cast<int>(*pieces));
      !size) {
    Report(size.reason());
    return 2;
  }
  GeneratorSettings settings;
  settings.aim = options.aim;
  settings.seed = static_cast<std::uint32_t>(*seed);
  settings.nodes = static_cast<int>(*nodes);
  settings.pieces = static_cast<int>(*pieces);
  settings.extraLinks = static_cast<int>(*extraLinks);
  settings.repairs = options.repairs;
  if (!options.shapePath.empty()) {
    const Outcome<LevelSource> shape = LoadLevelSource(options.shapePath);
    if (!shape) {
      Report(shape.reason());
      return 1;
    }
    settings.area = ShapeArea(shape->solved);
  }
  BudgetedControl generation(options.budgetSeconds);
  auto generated = GenerateLevel(settings, &generation.control);
  if (!generated) {
    const std::string what =
        settings.aim ? "no unique layout with that grade found" : "no unique layout found";
    Report(StopReason(generation.control) == SearchEnd::Finished
               ? what + " for these settings"
               : what + " within " + Seconds(options.budgetSeconds));
    return 1;
  }
  generated->level.name = args.size() > 4 ? args[4] : "Untitled";
  // The effort is the difficulty measure, which only the solver gives; the generator's proof is
  // a different, faster search.
  BudgetedControl measuring(options.budgetSeconds);
  const SolveResult measured = SolveLevel(generated->level.solved, 2, &measuring.control);
  const std::string effort = measured.end == SearchEnd::Finished
                                 ? std::to_string(measured.explored)
                                 : "not measured within " + Seconds(options.budgetSeconds);
  std::string comment = "made by: quorvane_level_tool gen " + args[0] + " " + args[1] + " " +
                        args[2] + " " + args[3] + options.aimOptions +
                        (options.shapePath.empty() ? "" : " --shape " + options.shapePath) +
                        "\nsearch effort: " + effort;
  if (generated->grade) {
    std::ostringstream score;
    score.setf(std::ios::fixed);
    score.precision(1);
    score << generated->grade->score;
    comment += std::string("\ngrade: ") + TierName(generated->grade->tier) + ", score " +
               score.str() + " (" + GradeVerdict(*generated->grade) + ")";
  }
  Answer(FormatLevelText(generated->level, comment));
  return 0;
}

// The safe area as rows of the lattice, odd rows indented as on the screen: "#" for a position a
// level may use, "." for one that some display from 1280 x 720 up cuts.
int SafeArea(const std::vector<std::string>&, const Options&) {
  std::string text = "safe area (every display from " + DisplayName(SmallestDisplay) + " up):\n";
  text += "       ";
  for (int column = 0; column < GridColumns; ++column) {
    text += (column < 10 ? " " : "") + std::to_string(column) + "  ";
  }
  text += "\n";
  for (int row = 0; row < GridRows; ++row) {
    text += "row " + std::to_string(row) + "  " + (row % 2 == 1 ? "  " : "");
    for (int column = 0; column < GridColumns; ++column) {
      text += std::string("  ") + (CellPlayable({column, row}) ? '#' : '.') + " ";
    }
    text += "\n";
  }
  Answer(text);
  return 0;
}

// Takes "NAME TEXT" out of the arguments into `text`; false when the option has no text.
bool TakeText(std::vector<std::string>& args, const std::string& name, std::string& text) {
  const auto at = std::find(args.begin(), args.end(), name);
  if (at == args.end()) {
    return true;
  }
  if (at + 1 == args.end()) {
    return false;
  }
  text = *(at + 1);
  args.erase(at, at + 2);
  return true;
}

// gen's aim: --tier singles|subsets|reasoning|whatif|guess and --score MIN-MAX, both optional.
bool TakeAim(std::vector<std::string>& args, Options& options) {
  std::string tier;
  std::string scores;
  if (!TakeText(args, "--tier", tier) || !TakeText(args, "--score", scores)) {
    return false;
  }
  if (tier.empty() && scores.empty()) {
    return true;
  }
  options.aimOptions =
      (tier.empty() ? "" : " --tier " + tier) + (scores.empty() ? "" : " --score " + scores);
  options.aim = GradeAim{};
  return (tier.empty() || AimAtTier(tier, *options.aim)) &&
         (scores.empty() || AimAtScores(scores, *options.aim));
}

// One command of the tool: what it is called, the arguments it takes, what it does, an example,
// how many plain arguments it needs (and at most; -1 for any number), whether it takes
// --budget, --repairs or an aim (--tier, --score), and the function that runs it.
struct Command {
  const char* name;
  const char* arguments;
  const char* help;
  const char* example;
  int leastArguments;
  int mostArguments;
  bool budget;
  bool repairs;
  bool aim;
  std::function<int(const std::vector<std::string>&, const Options&)> run;
};

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"compile", "<source.txt> <level file>", "check a source and write its level file",
       "compile content/levels/level_001.txt /tmp/puzzle_1", 2, 2, false, false, false, Compile},
      {"decompile", "<level file> [--budget S]",
       "the source text of a level file, its solved grid found by search",
       "decompile levels/puzzle_1", 1, 1, true, false, false, Decompile},
      {"check", "<file>... [--budget S]",
       "check sources (.txt) or level files, and that an arrangement forms each",
       "check content/levels/*.txt", 1, -1, true, false, false, Check},
      {"solve", "<file> [limit] [--budget S]",
       "count the arrangements that form a level (up to limit, 1000 by default), show the first",
       "solve levels/puzzle_1 2", 1, 2, true, false, false, Solve},
      {"show", "<file>", "draw a level's start, and its solved grid when it is a source",
       "show content/levels/level_001.txt", 1, 1, false, false, false, Show},
      {"moves", "<source.txt>", "the replay moves that form a source's start, as node pairs",
       "moves content/levels/level_001.txt", 1, 1, false, false, false, Moves},
      {"difficulty", "<file>... [--budget S]",
       "the grader's tier, technique counts and score per level, then the curve rules",
       "difficulty content/levels/*.txt", 1, -1, true, false, false, Difficulty},
      {"centre", "<source.txt>...",
       "move each level to the screen's middle (rewrites the sources, comments kept)",
       "centre content/levels/level_001.txt", 1, -1, false, false, false, Centre},
      {"gen",
       "<seed> <nodes> <pieces> <extra links %> [name] [--budget S] [--repairs N] "
       "[--tier T] [--score MIN-MAX] [--shape SOURCE]",
       "generate a level with a unique solution in the safe area; --repairs mends an ambiguous "
       "layout up to N times (0 by default: each seed's level as it always was)",
       "gen 1 10 8 30 \"First try\"", 4, 5, true, true, true, Generate},
      {"safe-area", "", "the positions a level may use, '#' on every display from 1280 x 720 up",
       "safe-area", 0, 0, false, false, false, SafeArea},
  };
  return commands;
}

std::string UsageText() {
  std::string text =
      "usage: quorvane_level_tool <command> <arguments>\n"
      "Every search gets a budget, --budget SECONDS (5 by default), and says when it runs out.\n"
      "\ncommands:\n";
  for (const Command& command : Commands()) {
    text += "  " + std::string(command.name) + " " + command.arguments + "\n      " + command.help +
            "\n      example: quorvane_level_tool " + command.example + "\n";
  }
  return text;
}

// The usage on standard error, for a command line the tool cannot run.
int Usage() {
  ReportText(UsageText());
  return 2;
}

// Takes the options `command` allows out of `args`; false (having said why) when one is wrong.
bool TakeOptions(const Command& command, std::vector<std::string>& args, Options& options) {
  if (command.budget && !TakeOption(args, "--budget", 1e6, false, options.budgetSeconds)) {
    Report("--budget needs a number of seconds");
    return false;
  }
  double repairs = options.repairs;
  if (command.repairs && !TakeOption(args, "--repairs", 1000, true, repairs)) {
    Report("--repairs needs a number from 0 to 1000");
    return false;
  }
  options.repairs = static_cast<int>(repairs);
  if (command.aim && !TakeAim(args, options)) {
    Report("--tier needs singles, subsets, reasoning, whatif or guess; --score needs MIN-MAX");
    return false;
  }
  if (command.aim && !TakeText(args, "--shape", options.shapePath)) {
    Report("--shape needs a level source whose nodes the new level takes");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    return Usage();
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintOutput(UsageText());
    return 0;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  for (const Command& command : Commands()) {
    if (name != command.name) {
      continue;
    }
    Options options;
    if (!TakeOptions(command, args, options)) {
      return 2;
    }
    const int count = static_cast<int>(args.size());
    if (count < command.leastArguments ||
        (command.mostArguments >= 0 && count > command.mostArguments)) {
      Report(std::string("usage: quorvane_level_tool ") + command.name + " " + command.arguments +
             "\nexample: quorvane_level_tool " + command.example);
      return 2;
    }
    return command.run(args, options);
  }
  Report("no command " + name);
  return Usage();
}

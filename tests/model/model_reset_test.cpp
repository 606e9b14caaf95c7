// ResetModel puts every model global back to the value it held when the run began. The globals are
// found in the model's headers, so a new one that the reset (or this table) leaves out fails here.
#include "model/model_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/board.h"
#include "model/carrying.h"
#include "model/formed_level.h"
#include "model/level_files.h"
#include "model/links.h"

namespace {

// One global: its name, a way to change it, and whether it holds its start-of-run value again.
struct ModelGlobal {
  std::string name;
  std::function<void()> change;
  std::function<bool()> atStart;
};

// Taken while the program starts, before any test changes the model: the start value is copied
// then, and `changed` must differ from it.
template <typename Value>
ModelGlobal Watch(const char* name, Value& global, Value changed) {
  const Value start = global;
  return {name, [&global, changed] { global = changed; },
          [&global, start] { return global == start; }};
}

template <typename Value, typename Change>
Value ChangedCopy(const Value& value, Change change) {
  Value copy = value;
  change(copy);
  return copy;
}

const std::vector<ModelGlobal> Globals = {
    Watch("LevelProgress", LevelProgress, std::int64_t{7}),
    Watch("LevelCount", LevelCount, std::int64_t{9}),
    Watch("ProgressFileKept", ProgressFileKept, true),
    Watch("LevelFileRefused", LevelFileRefused, true),
    Watch("BoardOrigin", BoardOrigin, BoardOriginValues{3, 4}),
    Watch("ArmOffsetTable", ArmOffsetTable,
          ChangedCopy(ArmOffsetTable, [](ArmOffsetTables& t) { t.dy[4] = 25; })),
    Watch("NodeGrid", NodeGrid, ChangedCopy(NodeGrid, [](auto& grid) { grid[12] = 1; })),
    Watch("PieceTable", PieceTable,
          ChangedCopy(PieceTable, [](PieceTableArrays& t) { t.mask[0] = 3; })),
    Watch("PlacementGrid", PlacementGrid,
          ChangedCopy(PlacementGrid, [](Placement& p) { p[5] = 2; })),
    Watch("CarryState", CarryState, CarryStateValues{true, 9}),
    Watch("ClickLatch", ClickLatch, true),
    Watch("GlowPulse", GlowPulse, GlowPulseValues{27, -2}),
    Watch("CompleteFlags", CompleteFlags,
          ChangedCopy(CompleteFlags, [](auto& flags) { flags[2] = true; })),
    Watch("CompleteCount", CompleteCount, std::int64_t{4}),
    Watch("FormedTimer", FormedTimer, FormedTimerValues{true, 1234}),
};

// The names of the globals the model's headers declare (`extern Type Name;`).
std::set<std::string> DeclaredGlobals() {
  const std::regex declaration(R"(^extern\s+.*\s(\w+);)");
  std::set<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(QUORVANE_SOURCE_DIR) + "/model")) {
    if (entry.path().extension() != ".h") {
      continue;
    }
    std::ifstream header(entry.path());
    std::string line;
    std::smatch match;
    while (std::getline(header, line)) {
      if (std::regex_search(line, match, declaration)) {
        names.insert(match[1]);
      }
    }
  }
  return names;
}

TEST(ModelReset, EveryModelGlobalIsWatched) {
  std::set<std::string> watched;
  for (const ModelGlobal& global : Globals) {
    watched.insert(global.name);
  }
  const std::set<std::string> declared = DeclaredGlobals();
  ASSERT_FALSE(declared.empty());
  EXPECT_EQ(declared, watched);
}

TEST(ModelReset, PutsEveryGlobalBackToItsStartValue) {
  for (const ModelGlobal& global : Globals) {
    global.change();
    EXPECT_FALSE(global.atStart()) << global.name << ": the change left it as it was";
  }
  ResetModel();
  for (const ModelGlobal& global : Globals) {
    EXPECT_TRUE(global.atStart()) << global.name << " is not reset";
  }
}

}  // namespace

// Undo and redo over a sequence of edits made with the mouse and the keys.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <vector>

#include "editor/editor_state.h"
#include "editor/run_editor.h"
#include "platform/platform.h"
#include "tests/editor/editor_script.h"
#include "tests/support/game_folder.h"

namespace {

// Plays edit sequences through the whole editor and compares the level it is left with. Each
// case's script only queues input; the test body then queues the keys that leave the editor, and
// RunEditor plays everything in that order. The outcome is read from the global Editor, which
// keeps its level after the run ends. Most cases begin with BuildPair, so the number of undos in a
// script is counted against its four edits.
constexpr GridCell Left{6, 4};
constexpr GridCell Right{7, 4};

struct HistoryCase {
  const char* what;
  std::function<void()> script;
  // Compared with the formed picture, not with the shuffled start; of the start, only whether
  // there is one is checked, through the flag below.
  Board expected;
  bool shuffled;
};

// Failures name the case.
void PrintTo(const HistoryCase& value, std::ostream* out) {
  *out << value.what;
}

class HistoryTest : public testing::TestWithParam<HistoryCase> {};

// Two nodes, then a piece on each that links with the other: four edits.
void BuildPair() {
  ClickCell(Left);
  ClickCell(Right);
  ClickArm(Left, 2);
  ClickArm(Right, 16);
}

TEST_P(HistoryTest, LeavesThePictureItShould) {
  ResetHeadlessForEditor();
  TemporaryGameFolder folder;
  // Has to run after the reset, which clears queued input, and before the two keys that leave the
  // editor.
  GetParam().script();
  PressKey(KeyEscape);  // asks, as the level is not saved
  PressKey(KeyEnter);   // "Leave"
  // Fatal on failure, since the level left behind by a failed run would say nothing about the
  // history.
  ASSERT_EQ(RunEditor({"."}), 0);
  EXPECT_EQ(Editor.level.picture, GetParam().expected);
  EXPECT_EQ(Editor.level.start.has_value(), GetParam().shuffled);
}

// The right arm (2) of the left node meets the left arm (16) of the right node. This is the board
// BuildPair ends with.
const Board Pair = BoardOf({{Left, 2}, {Right, 16}});
const Board TwoNodes = BoardOf({{Left, FreeNode}, {Right, FreeNode}});

INSTANTIATE_TEST_SUITE_P(
    Sequences, HistoryTest,
    testing::Values(HistoryCase{"UndoTakesBackTheLastEditsInTurn",
                                [] {
                                  BuildPair();
                                  // Two undos take back the two arm clicks, the last of the four
                                  // edits, and leave two free nodes.
                                  PressCtrl('z');
                                  PressCtrl('z');
                                },
                                TwoNodes, false},
                    HistoryCase{"RedoPutsThemBack",
                                [] {
                                  BuildPair();
                                  PressCtrl('z');
                                  PressCtrl('z');
                                  PressCtrl('y');
                                  PressCtrl('y');
                                },
                                Pair, false},
                    HistoryCase{"UndoGoesNoFurtherThanTheFirstEdit",
                                [] {
                                  BuildPair();
                                  // Six undos against four edits: the two extra ones must do
                                  // nothing. The click afterwards shows that the editor still
                                  // takes edits and that the board really was empty.
                                  for (int undo = 0; undo < 6; ++undo) {
                                    PressCtrl('z');
                                  }
                                  ClickCell(Left);
                                },
                                BoardOf({{Left, FreeNode}}), false},
                    HistoryCase{"ANewEditDropsWhatCouldBeRedone",
                                [] {
                                  BuildPair();
                                  // Takes the arm off the right node again, which leaves a free
                                  // node there and one edit that could be redone.
                                  PressCtrl('z');
                                  RightClickCell(Right);  // removes the free node
                                  // Must do nothing, since the right click was a new edit. If the
                                  // old edit were still kept, the arm of 16 would come back on the
                                  // right node.
                                  PressCtrl('y');
                                },
                                BoardOf({{Left, 2}}), false},
                    HistoryCase{"RightClicksRemoveThePieceThenTheNodeAndUndoBringsBoth",
                                [] {
                                  BuildPair();
                                  // The first right click removes the piece and leaves a free
                                  // node; the second removes the node. Two undos therefore restore
                                  // both.
                                  RightClickCell(Right);
                                  RightClickCell(Right);
                                  PressCtrl('z');
                                  PressCtrl('z');
                                },
                                Pair, false},
                    HistoryCase{"AShuffleIsUndoneLikeAnyEdit",
                                [] {
                                  BuildPair();
                                  PressKey('s');
                                  PressKey('f');
                                  // A start is expected afterwards, so this one undo may not reach
                                  // back past the shuffle.
                                  PressCtrl('z');
                                },
                                Pair, true},
                    HistoryCase{"EditsOfTheStartWaitForTheFormedPicture",
                                [] {
                                  BuildPair();
                                  PressKey('s');
                                  // Before the shuffle this click would remove a piece and the
                                  // next would add a node. With the start in place, neither may
                                  // change the picture.
                                  RightClickCell(Right);
                                  ClickCell({8, 4});
                                },
                                Pair, true}),
    [](const testing::TestParamInfo<HistoryCase>& param) { return param.param.what; });

}  // namespace

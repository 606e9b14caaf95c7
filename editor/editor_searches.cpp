// editor_searches.cpp: proving, saving, generating and finding a picture, off the frame loop.
#include "editor/editor_searches.h"

#include <sstream>

#include "editor/author_words.h"
#include "editor/editor_state.h"
#include "editor/level_making.h"
#include "editor/level_store.h"
#include "editor/save_check.h"
#include "editor/search_worker.h"
#include "level_library/quick_refusal.h"
#include "model/level_files.h"

namespace {

// Parses "pieces seed": two whole numbers, the seed 32 bits; whether the pieces fit is asked after.
bool ParseGenerateRequest(const std::string& text, int& pieces, std::uint32_t& seed) {
  std::istringstream in(text);
  long long pieceCount = 0;
  long long seedValue = 0;
  std::string rest;
  if (!(in >> pieceCount >> seedValue) || (in >> rest) || pieceCount < 0 || pieceCount > 100000 ||
      seedValue < 0 || seedValue > 0xFFFFFFFFLL) {
    return false;
  }
  pieces = static_cast<int>(pieceCount);
  seed = static_cast<std::uint32_t>(seedValue);
  return true;
}

// What a search that stopped early says: the author asked for it, or the budget ran out.
std::string StoppedText(SearchEnd end, const std::string& outOfTime) {
  return end == SearchEnd::Cancelled ? std::string("Stopped")
                                     : outOfTime + " within " + BudgetText();
}

// The comment records the difficulty when the solver measured it for this very start.
std::string SaveComment(const Board& start) {
  std::string comment = "made with the level editor";
  const StartSummary& summary = Editor.summary;
  if (Editor.summarisedStart == start && summary.uniqueness != Uniqueness::Unknown &&
      summary.difficultyEnd == SearchEnd::Finished) {
    comment += "\nsearch effort: " + std::to_string(summary.effort);
  }
  return comment;
}

void Store(const EditorLevel& level, const LevelSource& source) {
  const std::string comment = SaveComment(source.start);
  const Outcome<StoredLevel> stored = StoreLevel(Editor.levelNumber, source, comment);
  const std::string levelFile = LevelFilePath(Editor.levelNumber);
  if (!stored) {
    SayMessage("Not saved: " + stored.reason(), MessageTone::Bad);
    return;
  }
  // The game plays the level from now on, whatever became of its source.
  Editor.saved = level;
  Editor.openedFile.clear();
  // The folder's count grows by the new level, counted as the game counts it.
  CountLevelFiles();
  if (!stored->source) {
    SayMessage("Saved " + levelFile + ", but not its source: " + stored->source.reason(),
               MessageTone::Bad);
    return;
  }
  SayMessage("Saved as " + levelFile, MessageTone::Good);
}

// The save's verdict, taken on the frame loop once the search has judged the level.
void TakeVerdict(const EditorLevel& level, const SaveVerdict& verdict, bool confirmed) {
  if (verdict.searchEnd != SearchEnd::Finished) {
    SayMessage("Not saved: " + StoppedText(verdict.searchEnd, "could not prove this level unique"),
               MessageTone::Bad);
    return;
  }
  if (verdict.kind == SaveVerdictKind::Refused) {
    SayMessage(verdict.message, MessageTone::Bad);
    return;
  }
  if (verdict.kind == SaveVerdictKind::AskFirst && !confirmed) {
    Editor.question = QuestionPurpose::SaveAnyway;
    Editor.questionText = verdict.message;
    Editor.mode = EditorMode::Question;
    return;
  }
  Store(level, verdict.source);
}

}  // namespace

void FindPictureOfOpenedLevel() {
  const Board start = StartOf(Editor.level);
  // A start that counting or deduction refuses has no picture to look for.
  if (const Outcome<> formable = QuickCheckInBareWords(start); !formable) {
    SayMessage("No arrangement forms this start: " + formable.reason() +
                   "; the picture is the start as it is",
               MessageTone::Bad);
    return;
  }
  StartSearch("Looking for the formed picture", [start](SearchControl& control) -> SearchOutcome {
    const std::optional<Board> picture = FindPicture(start, control);
    const SearchEnd end = StopReason(control);
    return [start, picture, end] {
      // Only the level as it was opened gets the picture; the author cannot edit meanwhile.
      if (StartOf(Editor.level) != start) {
        return;
      }
      if (!picture) {
        const std::string why = end == SearchEnd::Finished
                                    ? std::string("No arrangement forms this start")
                                    : StoppedText(end, "No formed picture found");
        SayMessage(why + ": the picture is the start as it is", MessageTone::Bad);
        return;
      }
      Editor.level.picture = *picture;
      if (StartOf(Editor.saved) == start) {
        Editor.saved.picture = *picture;
      }
      SayMessage("Found the formed picture: F shows it", MessageTone::Plain);
    };
  });
}

void GenerateTyped() {
  int pieces = 0;
  std::uint32_t seed = 0;
  if (!ParseGenerateRequest(Editor.typed, pieces, seed)) {
    SayMessage("Type the number of pieces (2 to " + std::to_string(LargestPieceCount()) +
                   ") and a seed, as in: 8 1",
               MessageTone::Bad);
    return;
  }
  if (const Outcome<> size = GenerationCheck(pieces); !size) {
    SayMessage("Not generated: " + size.reason(), MessageTone::Bad);
    return;
  }
  const EditorLevel level = Editor.level;
  StartSearch("Generating " + std::to_string(pieces) + " pieces",
              [level, pieces, seed](SearchControl& control) -> SearchOutcome {
                EditorLevel changed = level;
                const Outcome<> generated = GenerateInto(changed, pieces, seed, control);
                const SearchEnd end = StopReason(control);
                return [changed, generated, end, pieces, seed] {
                  if (!generated) {
                    SayMessage(end == SearchEnd::Finished ? generated.reason()
                                                          : StoppedText(end, "No level generated"),
                               MessageTone::Bad);
                    return;
                  }
                  CommitEdit(changed);
                  SayMessage("Generated " + std::to_string(pieces) + " pieces from seed " +
                                 std::to_string(seed),
                             MessageTone::Good);
                };
              });
}

void SaveAction(bool confirmed) {
  if (Busy()) {
    SayBusy();
    return;
  }
  const EditorLevel level = Editor.level;
  // A level that counting or deduction refuses is answered at once, before any search.
  if (const Outcome<> formable = QuickCheck(StartOf(level));
      !formable && !PieceMasks(StartOf(level)).empty()) {
    SayMessage("Not saved: " + formable.reason(), MessageTone::Bad);
    return;
  }
  StartSearch("Checking the level before saving",
              [level, confirmed](SearchControl& control) -> SearchOutcome {
                const SaveVerdict verdict = JudgeSave(level, &control);
                return [level, verdict, confirmed] {
                  if (!(Editor.level == level)) {
                    return;
                  }
                  TakeVerdict(level, verdict, confirmed);
                };
              });
}

namespace {

// What the author is told once a start is judged: always after the prove key, and after a shuffle
// only when something is wrong.
void SayVerdict(const StartSummary& summary, bool asked) {
  if (summary.uniqueness == Uniqueness::Unknown && summary.end == SearchEnd::OutOfTime) {
    SayMessage("Could not prove this level unique within " + BudgetText(), MessageTone::Bad);
  } else if (summary.uniqueness == Uniqueness::Several) {
    SayMessage(std::to_string(summary.differing.size()) +
                   " marked nodes differ between two arrangements: M steps through them" +
                   UnseenMarksText(summary.differing),
               MessageTone::Bad);
  } else if (summary.uniqueness == Uniqueness::None && (asked || !summary.refusal.empty())) {
    SayMessage(summary.refusal.empty() ? "No arrangement forms it"
                                       : "No arrangement forms it: " + summary.refusal,
               MessageTone::Bad);
  } else if (asked && summary.uniqueness == Uniqueness::Unique) {
    SayMessage("Proven: one arrangement forms it, difficulty " + std::to_string(summary.effort) +
                   (summary.verdict.empty() ? std::string() : ", " + summary.verdict),
               MessageTone::Good);
  }
}

// Judges `start` (the picture itself when it is the author's own), at once when the instant
// refusals answer, else with a search.
void Judge(const Board& start, const Board& picture, bool asked) {
  Editor.summarisedStart = start;
  Editor.summary = {};
  Editor.steppedMark.reset();
  if (const Outcome<> formable = QuickCheckInBareWords(start); !formable) {
    Editor.summary.uniqueness = Uniqueness::None;
    Editor.summary.refusal = formable.reason();
    SayVerdict(Editor.summary, asked);
    return;
  }
  StartSearch(asked ? "Proving the level as it stands" : "Proving the level unique",
              [start, picture, asked](SearchControl& control) -> SearchOutcome {
                const StartSummary summary = SummariseStart(start, picture, control);
                return [start, summary, asked] {
                  if (Editor.summarisedStart != start) {
                    return;
                  }
                  Editor.summary = summary;
                  SayVerdict(summary, asked);
                };
              });
}

}  // namespace

void ProveAction() {
  if (Busy()) {
    SayBusy();
    return;
  }
  if (PieceMasks(StartOf(Editor.level)).empty()) {
    SayMessage("Nothing to prove: the level has no pieces", MessageTone::Plain);
    return;
  }
  Judge(StartOf(Editor.level), Editor.level.picture, true);
}

void SummariseStartIfNew() {
  if (Busy() || !Editor.level.start || Editor.summarisedStart == Editor.level.start) {
    return;
  }
  Judge(*Editor.level.start, Editor.level.picture, false);
}

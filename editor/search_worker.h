// search_worker.h: the editor's one search at a time (proving, solving, generating), run on a
// worker thread so that the frame loop keeps drawing and answering.
//
// Lifetime: whole run. The frame loop starts a search, reads its progress every frame, and takes
// its outcome once it ends: the outcome runs on the frame loop's thread, so the editor's state is
// only ever changed there. Escape cancels at once: the search is told to stop and its outcome is
// dropped; the worker, which notices within milliseconds, is joined before the next search starts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "level_library/search_control.h"

// What a search hands back, run on the frame loop's thread once the search ends.
using SearchOutcome = std::function<void()>;
// The search itself, run on the worker with its control (budget, cancel flag, effort so far).
using SearchWork = std::function<SearchOutcome(SearchControl& control)>;

// The budget of every search from now on: 5 s unless a caller (a test) sets another.
void SetSearchBudget(double seconds);
double SearchBudgetSeconds();
// "5 s", as messages name the budget.
std::string BudgetText();

// Starts `work` on the worker; `activity` names it while it runs ("Proving the level unique").
// Only one search runs at a time: call this only when SearchRunning() is false.
void StartSearch(std::string activity, SearchWork work);
bool SearchRunning();
const std::string& SearchActivity();
// The effort so far and the milliseconds since the search started (the platform's clock).
std::int64_t SearchEffortSoFar();
std::int64_t SearchMillisecondsSoFar();
// Once per frame: when the running search has ended, runs its outcome and forgets it.
void TakeFinishedSearch();
// Stops the running search now and drops its outcome; true when one was running.
bool CancelSearch();
// Waits until the running search (if any) has ended, without taking its outcome: for scripted
// runs that want each search over within the frame it started in.
void WaitForSearchEnd();
// Cancels and waits for the worker: before the editor shuts down.
void StopSearchWorker();

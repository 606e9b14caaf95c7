// search_worker.cpp: one std::thread per search, shared state kept alive by a shared pointer.
#include "editor/search_worker.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "platform/platform.h"

namespace {

constexpr double DefaultBudgetSeconds = 5.0;

// What the worker and the frame loop share. The worker writes `outcome` and then sets `ended`
// (release); the frame loop reads `outcome` only after seeing `ended` (acquire).
struct RunningSearch {
  SearchControl control;
  SearchOutcome outcome;
  std::atomic<bool> ended{false};
};

struct WorkerState {
  double budgetSeconds = DefaultBudgetSeconds;
  std::shared_ptr<RunningSearch> running;  // null when no search runs
  std::thread worker;                      // the last worker, joined before the next starts
  std::string activity;
  std::int64_t startedAt = 0;
};
WorkerState Worker;

void JoinWorker() {
  if (Worker.worker.joinable()) {
    Worker.worker.join();
  }
}

}  // namespace

void SetSearchBudget(double seconds) {
  Worker.budgetSeconds = seconds;
}

double SearchBudgetSeconds() {
  return Worker.budgetSeconds;
}

std::string BudgetText() {
  const double seconds = Worker.budgetSeconds;
  const auto whole = static_cast<std::int64_t>(seconds);
  if (static_cast<double>(whole) == seconds) {
    return std::to_string(whole) + " s";
  }
  return std::to_string(static_cast<std::int64_t>(seconds * 1000.0)) + " ms";
}

void StartSearch(std::string activity, SearchWork work) {
  // A cancelled worker stops within milliseconds of noticing; it has long noticed by now.
  JoinWorker();
  auto search = std::make_shared<RunningSearch>();
  SetBudget(search->control, Worker.budgetSeconds);
  Worker.running = search;
  Worker.activity = std::move(activity);
  Worker.startedAt = Milliseconds();
  Worker.worker = std::thread([search, work = std::move(work)] {
    search->outcome = work(search->control);
    search->ended.store(true, std::memory_order_release);
  });
}

bool SearchRunning() {
  return Worker.running != nullptr;
}

const std::string& SearchActivity() {
  return Worker.activity;
}

std::int64_t SearchEffortSoFar() {
  return Worker.running ? Worker.running->control.explored.load(std::memory_order_relaxed) : 0;
}

std::int64_t SearchMillisecondsSoFar() {
  return Worker.running ? Milliseconds() - Worker.startedAt : 0;
}

void TakeFinishedSearch() {
  if (!Worker.running || !Worker.running->ended.load(std::memory_order_acquire)) {
    return;
  }
  const std::shared_ptr<RunningSearch> finished = std::move(Worker.running);
  Worker.running.reset();
  JoinWorker();
  if (finished->outcome) {
    finished->outcome();
  }
}

bool CancelSearch() {
  if (!Worker.running) {
    return false;
  }
  Worker.running->control.cancelled.store(true);
  Worker.running.reset();
  return true;
}

void WaitForSearchEnd() {
  if (Worker.running) {
    while (!Worker.running->ended.load(std::memory_order_acquire)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

void StopSearchWorker() {
  CancelSearch();
  JoinWorker();
}

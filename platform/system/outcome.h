// outcome.h: the one shape of "done, or the reasons why not" for work whose failure a person is
// told about in words: writing a file, reading a level source, checking a level, shuffling one.
//
// Either a value (Done for work that has none) or one or more reasons, each a sentence for the
// player, the author or the terminal, in the order they were found.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The value of work that yields nothing but having been done.
struct Done {
  bool operator==(const Done&) const = default;
};

template <typename Value = Done>
class [[nodiscard]] Outcome {
 public:
  Outcome(Value value) : state_(std::move(value)) {}
  Outcome() requires std::is_same_v<Value, Done> : state_(Done{}) {}

  // Not done, for one reason.
  static Outcome Failed(std::string reason) { return Outcome(Reasons{{std::move(reason)}}); }
  // Done when `reasons` is empty (only for work without a value), otherwise not done for all of
  // them: the shape of a check that lists every problem it finds.
  static Outcome FromReasons(
      std::vector<std::string> reasons) requires std::is_same_v<Value, Done> {
    if (reasons.empty())
      return Outcome();
    return Outcome(Reasons{std::move(reasons)});
  }

  bool ok() const { return std::holds_alternative<Value>(state_); }
  explicit operator bool() const { return ok(); }

  // The value; only when ok().
  const Value& value() const { return std::get<Value>(state_); }
  Value& value() { return std::get<Value>(state_); }
  const Value& operator*() const { return value(); }
  Value& operator*() { return value(); }
  const Value* operator->() const { return &value(); }
  Value* operator->() { return &value(); }

  // Every reason, in the order found; none when done. Read from a temporary Outcome (a loop over
  // `Check(...).reasons()`), the list is handed over, so it outlives the Outcome.
  const std::vector<std::string>& reasons() const& {
    static const std::vector<std::string> none;
    const auto* reasons = std::get_if<Reasons>(&state_);
    return reasons != nullptr ? reasons->list : none;
  }
  std::vector<std::string> reasons() && {
    auto* reasons = std::get_if<Reasons>(&state_);
    return reasons != nullptr ? std::move(reasons->list) : std::vector<std::string>{};
  }
  // The first reason, or an empty text when done.
  std::string reason() const { return reasons().empty() ? std::string() : reasons().front(); }

 private:
  // A type of its own, so that an Outcome whose value is a list of texts stays unambiguous.
  struct Reasons {
    std::vector<std::string> list;
  };
  explicit Outcome(Reasons reasons) : state_(std::move(reasons)) {}

  std::variant<Value, Reasons> state_;
};

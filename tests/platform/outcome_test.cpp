// The result shape: a value or reasons, never both, and a check's problem list read as one.
#include "platform/system/outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the tests both results from one function: 8 converts implicitly into an outcome holding 4,
// while 7 fails with "7 is odd".
Outcome<int> Halve(int number) {
  // Testing against 0 also catches negative odd numbers, whose remainder is -1.
  if (number % 2 != 0)
    return Outcome<int>::Failed(std::to_string(number) + " is odd");
  return number / 2;
}

TEST(Outcome, CarriesAValueOrOneReason) {
  const Outcome<int> halved = Halve(8);
  ASSERT_TRUE(halved);
  EXPECT_EQ(*halved, 4);
  EXPECT_TRUE(halved.reasons().empty());
  // On success the single reason reads as empty text.
  EXPECT_EQ(halved.reason(), "");

  const Outcome<int> refused = Halve(7);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.reason(), "7 is odd");
  EXPECT_EQ(refused.reasons(), std::vector<std::string>{"7 is odd"});
}

TEST(Outcome, AListOfProblemsIsDoneOnlyWhenEmpty) {
  EXPECT_TRUE(Outcome<>::FromReasons({}));
  const Outcome<> checked = Outcome<>::FromReasons({"no pieces", "formed at the start"});
  ASSERT_FALSE(checked);
  EXPECT_EQ(checked.reasons(), (std::vector<std::string>{"no pieces", "formed at the start"}));
  // With several problems, reason() gives the first.
  EXPECT_EQ(checked.reason(), "no pieces");
}

TEST(Outcome, ReasonsReadFromATemporaryOutcomeOutliveIt) {
  std::vector<std::string> seen;
  // Before C++23 the loop extends the life of what reasons() returns, not of the temporary
  // outcome, so a reference into that outcome would dangle here.
  for (const std::string& reason : Outcome<>::FromReasons({"no pieces", "no nodes"}).reasons()) {
    seen.push_back(reason);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"no pieces", "no nodes"}));
}

TEST(Outcome, AValueThatIsAListOfTextsIsNotTakenForReasons) {
  // Value and reason list share one type here, so a plain list must convert to a value.
  const Outcome<std::vector<std::string>> lines = std::vector<std::string>{"a", "b"};
  ASSERT_TRUE(lines);
  EXPECT_EQ(lines->size(), 2u);
  EXPECT_FALSE(Outcome<std::vector<std::string>>::Failed("unreadable"));
}

}  // namespace

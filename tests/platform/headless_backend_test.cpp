// headless_backend_test.cpp: the headless backend's input script, virtual clock, frames and sounds.
#include <gtest/gtest.h>

#include <vector>

#include "headless_platform_fixture.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "test_files.h"

namespace {

// One input sample as the game takes it: pointer, then every pending event.
struct Sample {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::vector<WindowEventKind> events;
};

// Reads the position first and drains the events last, because taking the events to the end
// finishes the script step. A position read after the loop would already belong to the next step.
Sample TakeSample() {
  Sample sample;
  sample.x = PointerX();
  sample.y = PointerY();
  WindowEventKind kind = WindowEventKind::Other;
  while (TakeWindowEvent(kind)) {
    sample.events.push_back(kind);
  }
  return sample;
}

// EscapeDownInSnapshot answers from the last keyboard sample, so a fresh sample has to be taken
// first; without it the answer would be the state of an earlier step.
bool EscapeAfterSampling() {
  SampleKeyboard();
  return EscapeDownInSnapshot();
}

class HeadlessTest : public HeadlessPlatformTest {
 protected:
  TemporaryFolder folder;
};

using Events = std::vector<WindowEventKind>;
constexpr auto Press = WindowEventKind::LeftPress;
constexpr auto Lift = WindowEventKind::LeftRelease;
constexpr auto Other = WindowEventKind::Other;

}  // namespace

// Queues eight steps and takes ten samples, so the last two rows show what an exhausted script
// gives: no events and an unchanged position.
TEST_F(HeadlessTest, ScriptStepsArriveOnePerSample) {
  headless::SetScreenSize(100, 50);
  headless::Hover(10, 20);
  headless::Hold(30, 40);
  headless::Hold(31, 41);  // still held: no second press
  headless::Release(99, 49);
  headless::Release(5, 5);                       // already released: nothing
  // On a screen 100 wide the columns run from 0 to 99, so x = 100 is the first one outside.
  // Although y = 10 is inside, both coordinates then read as -1.
  headless::AddStep({100, 10, {Other}, false});  // x past the inner area
  headless::PressAndReleaseWithinStep(1, 1);
  // The second press of a double click arrives as Other, not as LeftPress, while both releases
  // arrive as LeftRelease; the expected row is therefore Press, Lift, Other, Lift.
  headless::DoubleClickWithinStep(2, 2);
  EXPECT_EQ(headless::StepsLeft(), 8u);

  struct Expected {
    std::int64_t x, y;
    Events events;
  };
  const Expected expected[] = {
      {10, 20, {}}, {30, 40, {Press}}, {31, 41, {}},          {99, 49, {Lift}},
      {5, 5, {}},   {-1, -1, {Other}}, {1, 1, {Press, Lift}}, {2, 2, {Press, Lift, Other, Lift}},
      {2, 2, {}},  // the script has run out: the last position stays
      {2, 2, {}},
  };
  for (const Expected& step : expected) {
    const Sample sample = TakeSample();
    EXPECT_EQ(sample.x, step.x);
    EXPECT_EQ(sample.y, step.y);
    EXPECT_EQ(sample.events, step.events) << "at " << step.x << "," << step.y;
  }
  EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST_F(HeadlessTest, AStepStartsOnlyAfterTheEventsOfTheLastWereTaken) {
  headless::Hold(1, 1);
  headless::Release(2, 2);
  EXPECT_EQ(PointerX(), 1);
  EXPECT_EQ(PointerX(), 1) << "no drain yet, so the same step";
  EXPECT_EQ(PointerY(), 1);
  // The pointer reads above left the first step in place, so this sample still belongs to Hold and
  // drains its press. Only that drain lets the next sample reach Release at x = 2.
  EXPECT_EQ(TakeSample().events, (Events{Press}));
  EXPECT_EQ(TakeSample().x, 2);
}

// Each TakeSample moves the script on by one step, and a keyboard sample sees the step current at
// that moment: Hover gives false, PressEscape true and ReleaseEscape false. The very first check
// runs before any step has started.
TEST_F(HeadlessTest, EscapeIsSeenByKeyboardSamplesFromItsStepOn) {
  headless::Hover(3, 3);
  headless::PressEscape();
  headless::ReleaseEscape();
  EXPECT_FALSE(EscapeAfterSampling());
  TakeSample();
  EXPECT_FALSE(EscapeAfterSampling());
  const Sample pressed = TakeSample();
  EXPECT_EQ(pressed.x, 3) << "Escape keeps the last position";
  // The snapshot still holds the sample taken during the Hover step, so the press in the current
  // step does not show yet.
  EXPECT_FALSE(EscapeDownInSnapshot()) << "only a new keyboard sample sees it";
  EXPECT_TRUE(EscapeAfterSampling());
  TakeSample();
  EXPECT_FALSE(EscapeAfterSampling());
}

TEST_F(HeadlessTest, TheScreenHasTheChosenSize) {
  headless::SetScreenSize(320, 200);
  OpenGameWindow("Quorvane");
  OpenScreen(WindowInnerWidth(), WindowInnerHeight());
  GrabPointer();
  EXPECT_EQ(WindowInnerWidth(), 320);
  EXPECT_EQ(WindowInnerHeight(), 200);
  EXPECT_EQ(headless::Framebuffer().width, 320);
  EXPECT_EQ(headless::Framebuffer().height, 200);
  EXPECT_EQ(headless::WindowTitle(), "Quorvane");
  EXPECT_TRUE(headless::PointerGrabbed());
}

// The clock moves by the frame period for each presented frame and by one for each sleep, so two
// of each give 10 + 1 + 10 + 1 = 22. Frame numbers given to the observer start at 1.
TEST_F(HeadlessTest, PresentingAndSleepingAdvanceTheClock) {
  headless::SetFramePeriod(10);
  std::vector<std::int64_t> observed;
  headless::SetFrameObserver([&](const Image& framebuffer, std::int64_t frame) {
    EXPECT_EQ(framebuffer.width, headless::DefaultScreenWidth);
    observed.push_back(frame);
  });
  EXPECT_EQ(Milliseconds(), 0);
  PresentScreen();
  SleepOneMillisecond();
  PresentScreen();
  SleepOneMillisecond();
  EXPECT_EQ(Milliseconds(), 22);
  EXPECT_EQ(headless::FramesPresented(), 2);
  EXPECT_EQ(observed, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(HeadlessTest, ResetForgetsEverything) {
  headless::SetScreenSize(8, 8);
  headless::Hover(1, 1);
  PresentScreen();
  // Nothing is loaded as sound 0, but a play is logged even for a missing sound, so the log has an
  // entry for Reset to clear.
  PlaySound(0);
  headless::Reset();
  EXPECT_EQ(Milliseconds(), 0);
  EXPECT_EQ(headless::FramesPresented(), 0);
  EXPECT_EQ(headless::StepsLeft(), 0u);
  EXPECT_TRUE(headless::SoundLog().empty());
  EXPECT_EQ(WindowInnerWidth(), headless::DefaultScreenWidth);
}

TEST_F(HeadlessTest, SoundsAreLoggedWithTheRateInEffect) {
  std::filesystem::create_directory(folder.Path() / "sfx");
  WriteBytes(folder.File("sfx/1.wav"), MakeWav(22050));
  // Six bytes that begin like a WAV file but stop before any format or samples, so loading must
  // refuse them.
  WriteBytes(folder.File("sfx/bad.wav"), {'R', 'I', 'F', 'F', 0, 0});
  LoadSound(0, folder.Path().string() + "\\sfx\\1.wav");
  LoadSound(1, folder.File("sfx/absent.wav"));
  LoadSound(2, folder.File("sfx/bad.wav"));
  EXPECT_TRUE(headless::SoundLoaded(0));
  EXPECT_FALSE(headless::SoundLoaded(1));
  EXPECT_FALSE(headless::SoundLoaded(2));
  EXPECT_EQ(headless::SoundRate(0), 22050);

  PlaySound(0);
  // The rate is recorded at the moment of playing: the first play keeps 22050 in the log, and only
  // the second shows 30000.
  SetSoundRate(0, 30000);
  PlaySound(0);
  PlaySound(1);
  const std::vector<headless::PlayedSound>& log = headless::SoundLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].soundId, 0);
  EXPECT_EQ(log[0].rate, 22050);
  EXPECT_TRUE(log[0].audible);
  EXPECT_EQ(log[1].rate, 30000);
  EXPECT_EQ(log[2].soundId, 1);
  EXPECT_FALSE(log[2].audible);
  EXPECT_EQ(headless::SoundRate(0), 30000);

  // Loading again replaces the sound, at its own rate.
  WriteBytes(folder.File("sfx/2.wav"), MakeWav(44100));
  // The rate of 30000 set for the earlier sound must not carry over to the one that replaces it.
  LoadSound(0, folder.File("sfx/2.wav"));
  EXPECT_EQ(headless::SoundRate(0), 44100);

  // As in the SDL backend: a rate must be positive, and a number without a loaded sound has no
  // rate to set, so a sound loaded there later plays at its file's own rate.
  SetSoundRate(0, 0);
  SetSoundRate(0, -5);
  EXPECT_EQ(headless::SoundRate(0), 44100);
  SetSoundRate(3, 30000);
  PlaySound(3);
  // A play with no loaded sound is logged at rate 0, which shows that the 30000 set just before
  // was dropped.
  EXPECT_EQ(headless::SoundLog().back().rate, 0);
  WriteBytes(folder.File("sfx/3.wav"), MakeWav(11025));
  LoadSound(3, folder.File("sfx/3.wav"));
  EXPECT_EQ(headless::SoundRate(3), 11025);
}

// EXPECT_DEATH runs the block in a child process, so the endless loop and its state stay out of
// this one. The test does not use the fixture and so resets the platform itself. The loop ends
// only because presenting beyond the limit of 50 frames kills the process with a matching message.
TEST(HeadlessDeathTest, AGameThatNeverEndsIsStopped) {
  EXPECT_DEATH(
      {
        headless::Reset();
        headless::SetFrameLimit(50);
        for (;;) {
          PresentScreen();
        }
      },
      "more than 50 frames");
}

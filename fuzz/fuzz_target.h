// fuzz_target.h: the entry point every fuzz target defines, called by libFuzzer or by the replay
// driver with one input at a time.
#pragma once

#include <cstddef>
#include <cstdint>

// Once per process, before the first input: the set-up that every input shares.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Stops the run with a message when an expectation about the game's behaviour fails; the fuzzer
// records the input as a crash.
void FuzzCheck(bool holds, const char* what);

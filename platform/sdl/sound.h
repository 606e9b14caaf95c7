// sound.h: starting and stopping the audio engine that plays the game's sounds.
#pragma once

// Starts the engine on the first audio output that works, on a worker thread that the first sound
// call waits for; without an output, sounds stay silently absent. QUORVANE_AUDIO=null in the
// environment asks for miniaudio's null output (for tests). A sound loaded before this is loaded
// once the engine runs; playing one waits for the engine. Only the first call starts it.
void StartSound();
// Frees every loaded sound and the engine.
void StopSound();
// Called once a frame, after it is presented: opens the output device when the frame started a
// sound (so that the frame's own rate changes apply from the sound's first sample), and closes it
// once no sound has played for a second. Both happen on a worker thread; this never waits for them.
void SettleSoundDevice();
// True when no sound plays and the output device is closed with no change under way: nothing about
// sound is due until the game plays one.
bool SoundDeviceAtRest();
// Frees every loaded sound and keeps the engine running, for a caller that loads sound after sound
// into a long-lived engine (the fuzzer).
void FreeAllSounds();

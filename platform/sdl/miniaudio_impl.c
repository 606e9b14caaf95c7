/* miniaudio_impl.c: the audio engine's implementation, compiled once, in its own C unit. */
#define MINIAUDIO_IMPLEMENTATION
#include <miniaudio.h>

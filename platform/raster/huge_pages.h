// huge_pages.h: decoded pictures on the kernel's huge pages, where it offers them.
//
// A picture the size of the screen is 8 MB of fresh memory, which the C library maps in small
// pages; the decoder then faults on every one of its two thousand pages as the rows come. In a
// virtual machine the first touch of a small page is dear: on the development machine writing
// 8 MB of fresh small pages cost about 25 ms of CPU, of huge pages under 1 ms. Advised for huge
// pages, the same memory faults about four times.
//
// Worth: CPU spent by the game's first frame, without / with, 1.06 [0.93-1.21] with no window
// manager and 1.21 [0.98-1.31] under openbox at 1920 x 1080, 1.14 [1.08-1.32] and 1.35 [1.25-1.57]
// at 1280 x 720 (`frame_harness.py --first-paint --without hugepictures`, 7 and 5 runs, commit
// 80650b2). Only the whole huge pages inside the C library's block are advised: 4 or 6 of a
// picture's 8 MB.
#pragma once

#include <cstdint>
#include <vector>

// Whether the decoders advise huge pages for the pictures they decode from now on; off until a
// backend turns it on (the SDL backend's speed-up "hugepictures").
void AdviseHugePagesForPictures(bool on);
// Advises the whole huge pages that lie inside the storage `pixels` has reserved, when turned on
// and the storage is large enough to hold one. Changes no pixel.
void AdviseHugePages(std::vector<std::uint32_t>& pixels);

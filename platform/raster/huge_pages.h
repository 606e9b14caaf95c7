// huge_pages.h: decoded pictures on the kernel's huge pages, where it offers them.
//
// A picture the size of the screen is 8 MB of fresh memory, which the C library maps in small
// pages; the decoder then faults on every one of its two thousand pages as the rows come. In a
// virtual machine the first touch of a small page is dear: on the development machine writing
// 8 MB of fresh small pages cost about 25 ms of CPU, of huge pages under 1 ms. Advised for huge
// pages, the same memory faults about four times.
#pragma once

#include <cstdint>
#include <vector>

// Whether the decoders advise huge pages for the pictures they decode from now on; off until a
// backend turns it on (the SDL backend's speed-up "hugepictures").
void AdviseHugePagesForPictures(bool on);
// Advises the whole huge pages that lie inside the storage `pixels` has reserved, when turned on
// and the storage is large enough to hold one. Changes no pixel.
void AdviseHugePages(std::vector<std::uint32_t>& pixels);

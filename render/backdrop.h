// backdrop.h: the static part of the play screen, composed once per level into the backdrop sprite.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// "images/" + ((level + 1) mod 8) + ".jpg", the remainder taking the sign of level + 1.
std::string LevelPicturePath(std::int64_t level);
// Fill, level `level`'s picture, lattice stripes, board edges, node discs and corner captions (the
// level caption "level / levelCount"), captured into the backdrop sprite. A picture that cannot be
// loaded leaves the backdrop sprite's old image in use.
// `drawAbove`, when given, draws on the composition last: the editor's marks of the lattice.
void ComposeLevelBackdrop(std::int64_t level, std::int64_t levelCount,
                          const std::function<void()>& drawAbove = {});

// title_screen.h: the title screen with its "Continue" and "Reset" entries.
#pragma once

enum class TitleChoice { Continue, Reset, Escape };

// Composes the title picture into the backdrop sprite and runs its frames until an entry is clicked
// or Escape is held.
TitleChoice RunTitleScreen();

#pragma once

// What the look sets up outside its drawing: its palette and its fonts. Both looks share these.
namespace bevel {

// Reprograms palette entries 3, 8, 1, 9 and 14, in that order, to the look's own colours.
void SetLookPalette();
// Loads "win95.pgx", then "Mac.pgx", from the current directory, into the next free font slots.
// Runs once at start-up, after the fonts' own initialisation and before graphics are opened.
void LoadLookFonts();

}  // namespace bevel

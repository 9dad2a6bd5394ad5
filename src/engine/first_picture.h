// The first picture comes before all work that it does not need: such work on other threads waits for it. Opening
// a library is such work, for while one thread opens a library no other may start a thread.
#pragma once

namespace zv {

// By the window: as it opens, and once it has shown its first picture or is closing.
void ExpectFirstPicture();
void NoteFirstPicture();

// Waits until the window that is opening has shown its first picture, or for a few seconds at most. It returns at
// once on the window's own thread, and where no window is opening.
void AwaitFirstPicture();

}  // namespace zv

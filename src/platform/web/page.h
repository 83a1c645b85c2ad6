#pragma once
// What the browser build asks of its page (page/pre.js sets it up before the game starts): whether
// this tab keeps the saved progress, and storing the saved files in the browser's database.
namespace tt::web {

// Whether this tab holds the progress; a second tab on the same progress gets false.
bool TabHoldsProgress();

// Whether the browser asks for reduced motion (the system's accessibility setting, as the page's
// prefers-reduced-motion media query reports it).
bool PrefersReducedMotion();

// Copies the saved files to the browser's database (IndexedDB), after every save. The copy runs in
// the background; a copy asked for while one runs follows it.
void PersistSavedFiles();

}  // namespace tt::web

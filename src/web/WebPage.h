#pragma once
// What the player asks of the page around it (web/shell.html and web/page.js): keeping the data
// folder in IndexedDB, the browser's back button, and telling the page how the game is doing.
#include <string>

namespace raduga {

/// Copies the data folder out to IndexedDB; a call while a copy runs queues one more after it.
void pageSaveData();
/// The browser's back button is the game's back key from now on: `onBack` is called for each press.
void pageWatchBack(void (*onBack)());
/// The game has quit: the page goes back to where the player came from, or shows its end card.
void pageLeave();
/// The first frame is on the canvas: the loading card goes and the time is noted.
void pageFirstFrame();
/// A frame's own work took `ms` (events, the game's step, drawing calls): the page adds it up.
void pageFrameWork(double ms);
/// The scene now showing, for the page's title and its tests.
void pageScene(const std::string& name);
/// The value of NAME in the page address's query, or empty.
std::string pageQuery(const std::string& name);
/// An error for the browser's console, where the page's tests look for them.
void pageError(const std::string& message);

}  // namespace raduga

// What the host application's native calls do in the game. The JNI layer forwards each native
// here; the desktop build and the tests call them directly. The host may call them from any
// thread: flags are atomic, and everything that touches the store, the screen or the host runs
// on the main thread at the next step, also while the game is in the background (its store
// writes are then on disk at the end of that step).
#pragma once

namespace HostNatives {

// Stores true under "V4VC_PlayVideo<requestVideoItemIndex>", then under "V4VC_VideoAdd".
void myCppFunction();
// Shows a message box titled "No Ad to show" with an empty message.
void myInternetMessage();
void AvailAd();
void NotAvailAd();
void ShowBannerAd();
void HideBannerAd();
// Passes the six advertising settings to the host (loadApp).
void initGameViaNative();
// Ends the engine's main loop.
void endGame();

}  // namespace HostNatives

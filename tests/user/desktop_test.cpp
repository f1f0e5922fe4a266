/*
 * Checks how the user layer turns the host's displays, shell requests and reparenting into window
 * state. The host's monitor list sets the desktop rectangle and the maximised size. ShellExecute
 * passes only open requests to the host, and the host records each one. A popup switched to a
 * child style and given a parent loses its host window, then gets one back when its parent is
 * removed, keeping its place on the screen. Each test uses the fixture's host, its logging windows
 * and its message counts.
 */
#include "screen.h"
#include "shell.h"
#include "user_fixture.h"
#include "window_pos.h"

namespace {

using Desktop = UserTest;

TEST_F(Desktop, TheDesktopIsTheUnionOfTheMonitors) {
  // The monitors are (0,0,1280,1024) and (1280,124,3200,1204). The desktop takes the smallest left
  // and top (0,0) and the largest right and bottom (3200,1204), even though the second monitor
  // starts lower.
  host->SetDisplays({TRect(0, 0, 1280, 1024), TRect(1280, 124, 3200, 1204)});
  EXPECT_EQ(DesktopRect(), TRect(0, 0, 3200, 1204));
  EXPECT_EQ(DesktopWidth(), 3200);
  EXPECT_EQ(MonitorRects().size(), 2u);
  RECT r;
  GetWindowRect(GetDesktopWindow(), &r);
  EXPECT_EQ(TRect(r), TRect(0, 0, 3200, 1204));
  HWND w = MakeTopLevel();
  TestSupport::PumpUntilIdle();
  // The window is created after the display change, yet once the queue is pumped it has received
  // exactly one WM_DISPLAYCHANGE.
  EXPECT_EQ(Count(w, WM_DISPLAYCHANGE), 1);
  ShowWindow(w, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(IsZoomed(w));
  GetWindowRect(w, &r);
  // The first monitor and a frame round it, as WM_GETMINMAXINFO leaves it.
  EXPECT_EQ(TRect(r), TRect(-4, -4, 1284, 1028));
  ShowWindow(w, SW_RESTORE);
  EXPECT_FALSE(IsZoomed(w));
  GetWindowRect(w, &r);
  // Restoring puts back the rectangle the window had before it was maximised.
  EXPECT_EQ(TRect(r), TRect(100, 100, 300, 250));
}

TEST_F(Desktop, ShellExecuteHandsOpenToTheHost) {
  auto ok = reinterpret_cast<std::intptr_t>(ShellExecute(nullptr, "open", "https://example.org/help", nullptr, nullptr, 10));
  // ShellExecute returns its status as a handle-sized value: above 32 means success, 32 or below
  // is an error code.
  EXPECT_GT(ok, 32);
  // A null verb is handled as open, so this target is handed to the host as well.
  EXPECT_GT(reinterpret_cast<std::intptr_t>(ShellExecute(nullptr, nullptr, "mailto:a@b.c", nullptr, nullptr, 1)), 32);
  // Any verb other than open fails and is not passed to the host, so "x.txt" never shows up in the
  // recorded list.
  EXPECT_LE(reinterpret_cast<std::intptr_t>(ShellExecute(nullptr, "print", "x.txt", nullptr, nullptr, 1)), 32);
  EXPECT_EQ(host->OpenedUrls(), (std::vector<std::string>{"https://example.org/help", "mailto:a@b.c"}));
  EXPECT_TRUE(MessageBeep(0));
}

TEST_F(Desktop, ShellExecuteReportsADesktopThatRefuses) {
  host->RefuseUrls(true);
  auto refused = reinterpret_cast<std::intptr_t>(ShellExecute(nullptr, "open", "https://example.org/x", nullptr, nullptr, 1));
  // A host that refuses the target produces SE_ERR_NOASSOC, not a success value above 32.
  EXPECT_EQ(refused, SE_ERR_NOASSOC);
  host->RefuseUrls(false);
  EXPECT_GT(reinterpret_cast<std::intptr_t>(ShellExecute(nullptr, "open", "https://example.org/y", nullptr, nullptr, 1)), 32);
  EXPECT_EQ(host->OpenedUrls(), (std::vector<std::string>{"https://example.org/x", "https://example.org/y"}))
      << "a refused target is still recorded";
}

TEST_F(Desktop, AFormBecomesAChildOfAnotherWindowAndBack) {
  HWND hostWindow = MakeTopLevel(WS_POPUP | WS_VISIBLE, TRect(0, 0, 200, 200));
  HWND form = MakeTopLevel(WS_POPUP | WS_VISIBLE, TRect(300, 300, 350, 350));
  SetWindowLongPtr(form, GWL_STYLE, 0x46000000 | WS_VISIBLE);
  SetParent(form, hostWindow);
  MoveWindow(form, 10, 10, 50, 50, TRUE);
  EXPECT_EQ(GetParent(form), hostWindow);
  // Once it has a parent, the form has no host window of its own and is drawn inside its parent's.
  EXPECT_EQ(WindowManager::Find(form)->Host, 0u) << "children have no host window";
  EXPECT_EQ(WindowFromPoint(TPoint(20, 20)), form);
  RECT r;
  GetWindowRect(form, &r);
  // The parent sits at the screen origin, so the child's position 10,10 inside it is also 10,10 on
  // the screen.
  EXPECT_EQ(TRect(r), TRect(10, 10, 60, 60));
  SetWindowLongPtr(form, GWL_STYLE, WS_POPUP | WS_VISIBLE);
  SetParent(form, nullptr);
  // Removing the parent after restoring the popup style gives the form a host window again.
  EXPECT_NE(WindowManager::Find(form)->Host, 0u);
  GetWindowRect(form, &r);
  EXPECT_EQ(TRect(r), TRect(10, 10, 60, 60)) << "it keeps its place on the screen";
}

}  // namespace

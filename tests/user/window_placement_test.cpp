// The placement of a window, desktop moves and dropped files.
#include <cstring>

#include "metrics.h"
#include "shell.h"
#include "user_fixture.h"
#include "window_internal.h"
#include "window_placement.h"
#include "window_pos.h"

namespace {

using Placement = UserTest;

TRect RectOf(HWND w) {
  RECT r{};
  // The rectangle is zero-initialised, so if GetWindowRect fails the helper returns an empty
  // rectangle instead of garbage.
  GetWindowRect(w, &r);
  return TRect(r);
}

WINDOWPLACEMENT PlacementOf(HWND w) {
  WINDOWPLACEMENT wp;
  // The success check runs inside the helper, so a failure is reported against the test that
  // called it.
  EXPECT_TRUE(GetWindowPlacement(w, &wp));
  return wp;
}

TEST_F(Placement, TheStateAndTheNormalRectangleRoundTrip) {
  HWND w = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  struct Step {
    const char* what;
    int command;
    UINT showCmd, flags;
    bool zoomed;
  } steps[] = {
      {"normal", SW_SHOWNORMAL, SW_SHOWNORMAL, 0, false},
      {"maximised", SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED, 0, true},
      {"minimised from maximised", SW_MINIMIZE, SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED, true},
      {"restored: maximised again", SW_RESTORE, SW_SHOWMAXIMIZED, 0, true},
      {"hidden: the state it shows in", SW_HIDE, SW_SHOWMAXIMIZED, 0, true},
  };
  // The steps run in order, and each depends on the state the previous one left. The normal
  // rectangle stays 100,100,300,250 all the way through.
  for (const Step& s : steps) {
    ShowWindow(w, s.command);
    const WINDOWPLACEMENT wp = PlacementOf(w);
    EXPECT_EQ(wp.showCmd, s.showCmd) << s.what;
    EXPECT_EQ(wp.flags, s.flags) << s.what;
    // Minimising from maximised sets WPF_RESTORETOMAXIMIZED, which makes SW_RESTORE go back to
    // maximised. Hiding keeps the show command the window would appear in.
    EXPECT_EQ(TRect(wp.rcNormalPosition), TRect(100, 100, 300, 250)) << s.what;
    EXPECT_EQ(IsZoomed(w) != FALSE, s.zoomed) << s.what;
  }

  // Set: the rectangle, then the show command.
  WINDOWPLACEMENT wp;
  wp.showCmd = SW_SHOWNORMAL;
  wp.rcNormalPosition = TRect(50, 60, 250, 210);
  // The placement applies the rectangle first and then the show command, so the window is shown at
  // its new place in the normal state.
  EXPECT_TRUE(SetWindowPlacement(w, &wp));
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_FALSE(IsZoomed(w));
  EXPECT_EQ(RectOf(w), TRect(50, 60, 250, 210));
  wp.rcNormalPosition = TRect(70, 80, 270, 230);
  wp.showCmd = SW_SHOWMAXIMIZED;
  SetWindowPlacement(w, &wp);
  EXPECT_TRUE(IsZoomed(w));
  ShowWindow(w, SW_SHOWNORMAL);
  // While maximised, the placement stores the new normal rectangle, and restoring to normal puts
  // the window there.
  EXPECT_EQ(RectOf(w), TRect(70, 80, 270, 230));
}

TEST_F(Placement, MaximisingTakesTheMinMaxInfo) {
  HWND w = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // The handler returns nullopt for every other message, so those still reach the default
  // procedure. Returning 0 here keeps the altered MINMAXINFO.
  handler = [](HWND, UINT msg, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (msg != WM_GETMINMAXINFO) return std::nullopt;
    auto* info = reinterpret_cast<MINMAXINFO*>(l);
    info->ptMaxPosition = TPoint(10, 20);
    info->ptMaxSize = TPoint(600, 384);
    return 0;
  };
  ShowWindow(w, SW_SHOWMAXIMIZED);
  // The window is placed at position 10,20 with size 600 by 384, so its rectangle is (10, 20, 610,
  // 404).
  EXPECT_EQ(RectOf(w), TRect(10, 20, 610, 404));
  ShowWindow(w, SW_RESTORE);
  // A giant is cut to the default: the screen and a frame round it.
  handler = [](HWND, UINT msg, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (msg != WM_GETMINMAXINFO) return std::nullopt;
    reinterpret_cast<MINMAXINFO*>(l)->ptMaxSize = TPoint(5000, 5000);
    return 0;
  };
  ShowWindow(w, SW_SHOWMAXIMIZED);
  // The 5000-pixel request is cut down to the screen width plus a frame on each side.
  EXPECT_EQ(RectOf(w).Width(), GetSystemMetrics(SM_CXSCREEN) + 2 * GetSystemMetrics(SM_CXFRAME));
}

TEST_F(Placement, ADesktopMoveAsksAndTellsBeforeWmMove) {
  HWND w = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  TestSupport::PumpUntilIdle();
  log.clear();
  Backend::Event moved;
  moved.Kind = Backend::EventKind::Moved;
  moved.Window = WindowManager::Find(w)->Host;
  moved.X = 200, moved.Y = 150;
  host->PostEvent(moved);
  TestSupport::PumpUntilIdle();
  // The paint messages are filtered out so that only the move sequence is compared: the window is
  // asked first, then told, and WM_MOVE comes last.
  EXPECT_EQ(MessagesOf(w, {WM_NCPAINT, WM_PAINT, WM_ERASEBKGND}),
            (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}));
  EXPECT_EQ(RectOf(w).TopLeft(), TPoint(200, 150));

  // A handler's change puts the host window where the record says.
  handler = [](HWND, UINT msg, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    // Changing x while the move is being asked about must also move the host window, which is what
    // the last check shows.
    if (msg == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(l)->x = 0;
    return std::nullopt;
  };
  moved.X = 30, moved.Y = 40;
  host->PostEvent(moved);
  TestSupport::PumpUntilIdle();
  EXPECT_EQ(RectOf(w).TopLeft(), TPoint(0, 40));
  EXPECT_EQ(host->Window(moved.Window)->Bounds.TopLeft(), TPoint(0, 40));
}

TEST_F(Placement, OneDropIsOneMessageWithAllItsNames) {
  HWND accepting = MakeTopLevel(WS_POPUP | WS_VISIBLE, TRect(100, 100, 300, 250));
  HWND refusing = MakeTopLevel(WS_POPUP | WS_VISIBLE, TRect(400, 100, 600, 250));
  DragAcceptFiles(accepting, TRUE);
  HDROP seen = nullptr;
  UINT count = 0, length = 0, copied = 0;
  char cut[8] = {};
  POINT point{};
  handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_DROPFILES) return std::nullopt;
    seen = reinterpret_cast<HDROP>(wParam);
    // With index 0xFFFFFFFF and no buffer, DragQueryFile returns the number of names in the drop.
    count = DragQueryFile(seen, 0xFFFFFFFFu, nullptr, 0);
    // Without a buffer it returns the length of the name without its terminator. "ääx" takes 5
    // bytes in UTF-8 (2 + 2 + 1).
    length = DragQueryFile(seen, 1, nullptr, 0);
    // Four bytes leave room for three plus a terminator. The copy stops before splitting the
    // second character and returns 2.
    copied = DragQueryFile(seen, 1, cut, 4);  // room for "ä" and a half
    DragQueryPoint(seen, &point);
    // DragFinish releases the drop, which is why querying the same handle later returns 0.
    DragFinish(seen);
    return 0;
  };
  Backend::Event drop;
  drop.Kind = Backend::EventKind::Drop;
  drop.Files = {"/a.txt", "ääx", "/c.txt"};
  drop.X = 130, drop.Y = 120;
  host->PostEvent(drop);
  TestSupport::PumpUntilIdle();
  EXPECT_EQ(Count(accepting, WM_DROPFILES), 1);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(length, 5u);
  EXPECT_EQ(copied, 2u);
  EXPECT_STREQ(cut, "ä");
  // The drop at screen 130,120 falls in a window at 100,100, so the point is reported in client
  // coordinates as 30,20.
  EXPECT_EQ(TPoint(point.x, point.y), TPoint(30, 20));
  EXPECT_EQ(DragQueryFile(seen, 0xFFFFFFFFu, nullptr, 0), 0u) << "released";

  drop.X = 430;
  host->PostEvent(drop);
  TestSupport::PumpUntilIdle();
  // x 430 falls inside the refusing window, which never called DragAcceptFiles, so it gets no
  // WM_DROPFILES.
  EXPECT_EQ(Count(refusing, WM_DROPFILES), 0);

  // A procedure that passes the drop on leaves it to the default one,
  // which lets it go.
  handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_DROPFILES) seen = reinterpret_cast<HDROP>(wParam);
    return std::nullopt;
  };
  seen = nullptr;
  drop.X = 130;
  host->PostEvent(drop);
  TestSupport::PumpUntilIdle();
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(DragQueryFile(seen, 0xFFFFFFFFu, nullptr, 0), 0u) << "released by the default procedure";
}

}  // namespace

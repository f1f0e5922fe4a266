/*
 * Drives the non-client engine's modal move loop and caption handling without a window manager.
 * SC_MOVE and a caption press each run a loop inside the call that started it, and that loop reads
 * host input already queued. So every test posts keys and mouse events first and then sends the
 * command or pumps. Arrow keys move by 8 pixels, a real pointer motion takes over from the keys,
 * and Escape puts the window back. The tests also cover raising owned windows with their owner,
 * windows that refuse activation, repainting a pressed caption button on its own, and F10 opening
 * the system menu.
 */
#include <vector>

#include "brush.h"
#include "fill.h"
#include "focus.h"
#include "gdiobj.h"
#include "keyboard.h"
#include "menu.h"
#include "menu_tracking.h"
#include "metrics.h"
#include "mouse.h"
#include "nc_engine.h"
#include "paint.h"
#include "user_fixture.h"
#include "window_pos.h"

namespace {

class MoveLoop : public UserTest {
 protected:
  void SetUp() override {
    UserTest::SetUp();
    // Without the non-client engine, caption presses and SC_MOVE would run no move loop, and none
    // of these tests would have anything to check.
    InstallNonClientEngine();
  }
  HWND Frame() {
    HWND w = CreateWindowEx(0, "LoggingWindow", "w", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                            nullptr, nullptr, nullptr);
    TestSupport::PumpUntilIdle();
    return w;
  }
  static TRect RectOf(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
  }
  // This is the vertical middle of the caption bar: the window top (100), plus the frame, plus
  // half the caption height. It is correct only while the window's top is at 100, so later presses
  // add the distance the window has moved.
  static int CaptionY() { return 100 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2; }
};

TEST_F(MoveLoop, TheMoveCommandMovesByArrowsAndEscapePutsBack) {
  HWND w = Frame();
  struct Case {
    const char* what;
    std::vector<int> keys;
    TPoint expected;
  } cases[] = {
      {"three left, Enter keeps", {VK_LEFT, VK_LEFT, VK_LEFT, VK_RETURN}, TPoint(76, 100)},
      {"down and right", {VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RETURN}, TPoint(116, 108)},
      {"Escape puts back", {VK_UP, VK_UP, VK_ESCAPE}, TPoint(100, 100)},
      {"other keys wait", {'A', VK_UP, VK_SPACE, VK_RETURN}, TPoint(100, 92)},
  };
  for (const Case& c : cases) {
    // The cases share one window, so each starts again from 100,100, and the log is cleared so the
    // enter and exit counts cover only this loop.
    SetWindowPos(w, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    log.clear();
    // The keys have to be queued before SendMessage, because SC_MOVE does not return until its
    // loop reads Enter or Escape.
    for (int k : c.keys) host->PostKey(k);
    SendMessage(w, WM_SYSCOMMAND, SC_MOVE, 0);
    TestSupport::PumpUntilIdle();
    EXPECT_EQ(RectOf(w), TRect(c.expected.x, c.expected.y, c.expected.x + 300, c.expected.y + 200)) << c.what;
    EXPECT_EQ(Count(w, WM_ENTERSIZEMOVE), 1) << c.what;
    EXPECT_EQ(Count(w, WM_EXITSIZEMOVE), 1) << c.what;
    // Whichever key ends the loop, the capture it took is released.
    EXPECT_EQ(GetCapture(), nullptr) << c.what;
  }
}

TEST_F(MoveLoop, AMouseMoveTakesOverFromTheKeys) {
  HWND w = Frame();
  // A window moved under a still pointer: a move to where the pointer
  // already is leaves the keys in charge.
  host->PostMouseMove(700, 600);
  TestSupport::PumpUntilIdle();
  host->PostKey(VK_LEFT);
  host->PostMouseMove(700, 600);
  host->PostKey(VK_LEFT);
  host->PostKey(VK_RETURN);
  SendMessage(w, WM_SYSCOMMAND, SC_MOVE, 0);
  TestSupport::PumpUntilIdle();
  EXPECT_EQ(RectOf(w), TRect(84, 100, 384, 300));

  SetWindowPos(w, nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  host->PostKey(VK_RIGHT);
  // The right step brings x to 108. The first real move to 250,200 sets the anchor, and the move
  // to 270,230 adds (20,30), giving 128,130. The click then ends the loop.
  host->PostMouseMove(250, 200);
  host->PostMouseMove(270, 230);
  host->PostMouseDown(270, 230);
  host->PostMouseUp(270, 230);
  SendMessage(w, WM_SYSCOMMAND, SC_MOVE, 0);
  TestSupport::PumpUntilIdle();
  EXPECT_EQ(RectOf(w), TRect(128, 130, 428, 330));
}

TEST_F(MoveLoop, ACaptionDragWithoutAWindowManagerMovesTheWindow) {
  HWND w = Frame();
  host->PostMouseDown(160, CaptionY());
  host->PostMouseMove(150, CaptionY() + 5);
  host->PostMouseMove(130, CaptionY() + 40);
  host->PostMouseUp(130, CaptionY() + 40);
  TestSupport::PumpUntilIdle();
  // The drag goes from x 160 to 130 and 40 down from the caption middle, so (100 - 30, 100 + 40) =
  // (70,140). The intermediate move changes nothing at the end.
  EXPECT_EQ(RectOf(w), TRect(70, 140, 370, 340));

  // Escape in the middle of a drag puts it back.
  host->PostMouseDown(100, CaptionY() + 40);
  host->PostMouseMove(200, CaptionY() + 90);
  // Escape is read while the pointer is 100 right and 50 down, and the window still ends where the
  // drag began.
  host->PostKey(VK_ESCAPE);
  TestSupport::PumpUntilIdle();
  EXPECT_EQ(RectOf(w), TRect(70, 140, 370, 340));
  // The button is released here so that the next press starts with the button up.
  host->PostMouseUp(200, CaptionY() + 90);
  TestSupport::PumpUntilIdle();

  // A press sent with the button up runs no loop and returns.
  SendMessage(w, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(100, CaptionY() + 40));
  // This press comes with the button already up, so the loop returns at once and takes no capture.
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(RectOf(w), TRect(70, 140, 370, 340));
}

TEST_F(MoveLoop, OwnedWindowsComeUpWithTheirOwner) {
  HWND owner = Frame();
  // The strip is owned by the frame and marked no-activate. SW_SHOWNA shows it without taking
  // activation, so the window created next ends up active and on top.
  HWND strip = CreateWindowEx(WS_EX_NOACTIVATE, "LoggingWindow", "", WS_POPUP, 400, 106, 6, 194, owner, nullptr,
                              nullptr, nullptr);
  ShowWindow(strip, SW_SHOWNA);
  HWND other = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(300, 150, 600, 400));
  TestSupport::PumpUntilIdle();
  EXPECT_EQ(GetActiveWindow(), other);
  EXPECT_EQ(GetTopWindow(nullptr), other);

  SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  TestSupport::PumpUntilIdle();
  // Bringing the owner to the top brings its owned strip above it, giving the order strip, owner,
  // other.
  EXPECT_EQ(GetTopWindow(nullptr), strip);
  EXPECT_EQ(GetWindow(strip, GW_HWNDNEXT), owner);
  EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), other);

  // The no-activate window takes no activation, by click or by call.
  host->PostClick(402, 200);
  TestSupport::PumpUntilIdle();
  EXPECT_EQ(GetActiveWindow(), owner);
  SetActiveWindow(strip);
  EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(MoveLoop, AClickRaisesTheWindowAndItsOwnedOnesWithoutAWindowManager) {
  HWND owner = Frame();
  HWND strip = CreateWindowEx(WS_EX_NOACTIVATE, "LoggingWindow", "", WS_POPUP, 400, 106, 6, 194, owner, nullptr,
                              nullptr, nullptr);
  ShowWindow(strip, SW_SHOWNA);
  HWND other = MakeTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, TRect(300, 150, 600, 400));
  TestSupport::PumpUntilIdle();
  ASSERT_EQ(GetTopWindow(nullptr), other);

  // Into the owner's part that the other window leaves free.
  host->PostClick(150, 250);
  TestSupport::PumpUntilIdle();
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_EQ(GetTopWindow(nullptr), strip);
  EXPECT_EQ(GetWindow(strip, GW_HWNDNEXT), owner);
  EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), other);
}

TEST_F(MoveLoop, APushedCaptionButtonRepaintsAloneAndF10OpensTheSystemMenu) {
  HWND w = Frame();
  // The window paints over its caption; pressing and releasing the close
  // button outside leaves that paint beside the button.
  HDC dc = GetWindowDC(w);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT mark = TRect(10, 6, 40, 14);
  FillRect(dc, &mark, red);
  DeleteObject(red);
  ReleaseDC(w, dc);
  RECT close{};
  GetWindowRect(w, &close);
  // This is the middle of the close button: the window's right edge, minus the frame, minus half a
  // caption button width.
  const int closeX = close.right - GetSystemMetrics(SM_CXFRAME) - GetSystemMetrics(SM_CXSIZE) / 2;
  host->PostMouseDown(closeX, CaptionY());
  host->PostMouseMove(200, 250);
  // The release happens away from the button, so the close is cancelled and the window survives.
  host->PostMouseUp(200, 250);
  TestSupport::PumpUntilIdle();
  EXPECT_TRUE(IsWindow(w));
  dc = GetWindowDC(w);
  // The mark at 10..40, 6..14 is still red, so releasing the button repainted only the button and
  // not the whole caption.
  EXPECT_EQ(GetPixel(dc, 20, 10), RGB(255, 0, 0));
  ReleaseDC(w, dc);

  // F10 without a menu bar: the system menu; "Schließen" by keys.
  host->PostKey(VK_UP);
  host->PostKey(VK_RETURN);
  // The window has no menu bar, so F10 opens the system menu. Its tracking reads the queued Up and
  // Enter, which pick the close entry.
  SendMessage(w, WM_SYSKEYDOWN, VK_F10, 0);
  TestSupport::PumpUntilIdle();
  EXPECT_FALSE(IsWindow(w));
}

}  // namespace

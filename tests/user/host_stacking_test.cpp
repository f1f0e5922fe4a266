// The desktop's stacking: the pointer reaches the top-level window the host
// reports it over, also where our own order still has another window above
// it there (the user raised it through the desktop).
#include "host.h"
#include "user_fixture.h"
#include "window_internal.h"
#include "window_pos.h"

namespace {

class HostStacking : public UserTest {
 protected:
  static Backend::HostWindowId HostOf(HWND w) { return WindowManager::Find(w)->Host; }
  void Post(Backend::EventKind Kind, HWND Shown, int X, int Y) {
    Backend::Event e;
    e.Kind = Kind;
    e.Window = Shown ? HostOf(Shown) : 0;
    e.X = X, e.Y = Y;
    e.Button = 1;
    host->PostEvent(e);
    TestSupport::PumpUntilIdle();
  }
};

}  // namespace

TEST_F(HostStacking, ThePointerReachesTheWindowTheDesktopShowsOnTop) {
  HWND lower = MakeTopLevel(WS_POPUP | WS_VISIBLE, TRect(0, 0, 200, 200));
  HWND upper = MakeTopLevel(WS_POPUP | WS_VISIBLE, TRect(100, 100, 300, 300));
  ASSERT_EQ(WindowFromPoint(TPoint(150, 150)), upper);

  // A report without a window (the headless host's) changes nothing.
  Post(Backend::EventKind::MouseMove, nullptr, 150, 150);
  EXPECT_EQ(WindowFromPoint(TPoint(150, 150)), upper);
  // The host agrees: nothing to follow.
  Post(Backend::EventKind::MouseMove, upper, 150, 150);
  EXPECT_EQ(WindowFromPoint(TPoint(150, 150)), upper);

  // The desktop shows the lower one there: ours follows, and the press
  // goes to it, not to the one our order had above.
  log.clear();
  Post(Backend::EventKind::MouseDown, lower, 150, 150);
  EXPECT_EQ(WindowFromPoint(TPoint(150, 150)), lower);
  EXPECT_EQ(Count(lower, WM_LBUTTONDOWN), 1);
  EXPECT_EQ(Count(upper, WM_LBUTTONDOWN), 0);
  Post(Backend::EventKind::MouseUp, lower, 150, 150);

  // And back by a move over the other one.
  Post(Backend::EventKind::MouseMove, upper, 150, 150);
  EXPECT_EQ(WindowFromPoint(TPoint(150, 150)), upper);
}

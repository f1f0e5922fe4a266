// The form follows what happens to its window, and keeps its density.
#include "form_text.h"
#include "vcl_fixture.h"
#include "window_internal.h"
#include "window_pos.h"

namespace {

using FormFollowsWindow = VclTest;

TEST_F(FormFollowsWindow, WindowStateAndPosition) {
  TForm* f = ShownForm();
  ShowWindow(f->GetHandle(), SW_SHOWMAXIMIZED);
  EXPECT_EQ(f->GetWindowState(), wsMaximized);
  ShowWindow(f->GetHandle(), SW_MINIMIZE);
  EXPECT_EQ(f->GetWindowState(), wsMinimized);
  ShowWindow(f->GetHandle(), SW_SHOWNORMAL);
  EXPECT_EQ(f->GetWindowState(), wsNormal);

  Backend::Event moved;
  moved.Kind = Backend::EventKind::Moved;
  moved.Window = WindowManager::Find(f->GetHandle())->Host;
  moved.X = 250, moved.Y = 120;
  app.host().PostEvent(moved);
  app.pump();
  EXPECT_EQ(f->GetLeft(), 250);
  EXPECT_EQ(f->GetTop(), 120);
}

TEST_F(FormFollowsWindow, ScaledAndPixelsPerInchAreStoredAsDesigned) {
  TForm* f = app.create_form<TForm>();
  EXPECT_TRUE(f->GetScaled());
  EXPECT_EQ(f->GetPixelsPerInch(), 96);
  TestSupport::ReadFormText("object F: TForm\n  Scaled = False\n  PixelsPerInch = 120\n  Width = 300\nend\n", f);
  EXPECT_FALSE(f->GetScaled());
  EXPECT_EQ(f->GetPixelsPerInch(), 120);
  EXPECT_EQ(f->GetWidth(), 300) << "nothing scaled while loading";
  f->SetPixelsPerInch(0);
  EXPECT_EQ(f->GetPixelsPerInch(), 120);
  f->Free();
}

}  // namespace

// The warning sound reaches the host, which counts it headless.
#include <gtest/gtest.h>

#include "headless_host.h"
#include "shell.h"

TEST(MessageBeep, EachBeepReachesTheHost) {
  HeadlessHost& host = InstallHeadlessHost();
  EXPECT_EQ(host.Beeps(), 0);
  EXPECT_TRUE(MessageBeep(0));
  EXPECT_TRUE(MessageBeep(MB_OK_BEEP));
  EXPECT_EQ(host.Beeps(), 2);
}

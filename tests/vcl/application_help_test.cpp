// Help requests reach the program through OnHelp; there is no help system.
#include "application.h"
#include "vcl_fixture.h"

namespace {

using ApplicationHelpTest = VclTest;

// OnHelp receives CallHelp set to true and HELP_CONTEXT with the context number as data. Whatever
// OnHelp returns becomes HelpContext's result, so the answer is checked both ways.
TEST_F(ApplicationHelpTest, HelpContextAsksOnHelpAndAnswersWithItsResult) {
  EXPECT_FALSE(Application->HelpContext(7)) << "nobody to ask";
  std::vector<std::pair<WORD, LPARAM>> asked;
  bool answer = true;
  Application->OnHelp = [&](WORD Command, LPARAM Data, bool& CallHelp) {
    EXPECT_TRUE(CallHelp);
    asked.emplace_back(Command, Data);
    return answer;
  };
  EXPECT_TRUE(Application->HelpContext(7));
  answer = false;
  EXPECT_FALSE(Application->HelpContext(0));
  Application->OnHelp = nullptr;
  EXPECT_EQ(asked, (std::vector<std::pair<WORD, LPARAM>>{{HELP_CONTEXT, 7}, {HELP_CONTEXT, 0}}));
}

}  // namespace

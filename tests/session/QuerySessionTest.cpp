// A session opened from plain values, without the command line: the words
// it reads, what it finds of them, and the one line it says when it cannot
// open its source.
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "query/CompiledQuery.h"
#include "session/QuerySession.h"

namespace lettrix::session {
namespace {

// No commonness file, no meaning files: nothing of them is asked here.
const std::filesystem::path kNoDirectory = "/nonexistent-lettrix-directory";

SessionRequest firstLetterIs(char letter, bool wholeList = false) {
    SlotEntries slots;
    slots[0].letterText = std::string(1, letter);
    slots[0].positionLockFlag = true;
    SessionRequest request;
    request.query.setGrid(slots, SearchOptions{});
    request.wholeList = wholeList;
    request.listPath = "-";
    return request;
}

std::vector<std::string> scanned(QuerySession& session) {
    std::vector<std::string> found;
    EXPECT_TRUE(session.scan([&found](std::string_view word) { found.emplace_back(word); }));
    return found;
}

TEST(QuerySession, FindsWhatTheQueryTakesOfTheListRead) {
    std::istringstream in("cab\r\ncrane\r\nemu\r\n");
    std::vector<std::string> said;
    QuerySession session(firstLetterIs('c'), kNoDirectory, in,
                         [&said](const std::string& line) { said.push_back(line); });
    ASSERT_TRUE(session.ready());
    EXPECT_EQ(scanned(session), (std::vector<std::string>{"cab", "crane"}));
    EXPECT_TRUE(said.empty());
}

TEST(QuerySession, FindsTheReversalsThatAreWordsOfTheList) {
    std::istringstream in("cab\r\npat\r\ntap\r\nto\r\n");
    QuerySession session(firstLetterIs('t', true), kNoDirectory, in, [](const std::string&) {});
    ASSERT_TRUE(session.ready());
    std::vector<std::string> found;
    session.findReversals([&found](std::string_view word) { found.emplace_back(word); });
    EXPECT_EQ(found, (std::vector<std::string>{"tap"}));
}

TEST(QuerySession, ASourceThatCannotBeReadIsSaidInOneLine) {
    SessionRequest request = firstLetterIs('c');
    request.listPath = kNoDirectory / "words.txt";
    std::istringstream in;
    std::vector<std::string> said;
    QuerySession session(std::move(request), kNoDirectory, in,
                         [&said](const std::string& line) { said.push_back(line); });
    EXPECT_FALSE(session.ready());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("words.txt"), std::string::npos) << said[0];
}

// The default list is the one beside the program.
TEST(QuerySession, WithoutAListItReadsTheOneBesideTheProgram) {
    SessionRequest request = firstLetterIs('c');
    request.listPath.reset();
    std::istringstream in;
    std::vector<std::string> said;
    QuerySession session(std::move(request), kNoDirectory, in,
                         [&said](const std::string& line) { said.push_back(line); });
    EXPECT_FALSE(session.ready());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find((kNoDirectory / "wordm.txt").string()), std::string::npos) << said[0];
}

}  // namespace
}  // namespace lettrix::session

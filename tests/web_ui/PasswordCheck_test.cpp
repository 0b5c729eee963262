/*
 * Tests the password check from the queue that orders the checks down to the answers given to PAM.
 * The queue test puts a function of its own in place of the real check and holds it to keep the
 * queue filled. Tests that call checkPassword run twice: the first run only starts the rerun in a
 * private mount namespace, and the rerun calls PamServices::enter() before it checks passwords
 * against the test's own services. The others call the service choice, the user name functions and
 * the PAM conversation directly.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "tests/support/TempDir.h"
#include "tests/support/TestLog.h"
#include "tests/web_ui/PamServices.h"
#include "web_ui/PasswordChecker.h"
#include "web_ui/password_check.h"

namespace {

// Gives each test a log file of its own, to find the reason for a refusal and to see that no
// password was written.
class PasswordCheckTest : public ::testing::Test {
  protected:
    PasswordCheckTest() : log_(dir_ / "test.log") {}
    // Must stay before log_: members are initialised in this order, and the log's path lies in
    // this folder.
    TempDir dir_;
    TestLog log_;
};

/// Whether the check is done, waiting for its descriptor (bounded only so
/// that a checker that never ends it cannot hang the test).
bool finishes(const std::shared_ptr<PasswordCheck>& check) {
    // The limit is 20000 ms. A timeout gives 0 and an error -1, so both count as not finished, and
    // done() is asked only once the descriptor is readable.
    pollfd watched{check->fd(), POLLIN, 0};
    return ::poll(&watched, 1, 20000) == 1 && check->done();
}

// A network has one check in the queue at most, waiting or running: an IPv4
// address is its own network, the addresses of an IPv6 /64 are one. Other
// networks queue beside it, and once its check is done it may send another.
TEST(PasswordChecker, OneCheckOfEachNetworkAtATime) {
    // These three are declared before the checker, whose function refers to them, so that they are
    // destroyed after it.
    std::mutex mutex;
    std::condition_variable changed;
    bool go = false;
    PasswordChecker checker([&](const std::string&, const std::string& password) {
        std::unique_lock<std::mutex> lock(mutex);
        // Keeps the first check running and the others waiting while the rows are submitted. As go
        // stays true, later checks pass straight through.
        changed.wait(lock, [&] { return go; });
        return verdict_of(password == "right");
    });
    const auto running = checker.submit("192.0.2.1", LoginStanding(), "root", "wrong");
    ASSERT_TRUE(running);
    const auto other = checker.submit("2001:db8:0:1::1", LoginStanding(), "root", "right");
    ASSERT_TRUE(other);
    const auto queued = checker.submit("2001:db8:0:2::1", LoginStanding(), "root", "wrong");
    ASSERT_TRUE(queued);
    const struct {
        const char* address;
        bool queues;
    } rows[] = {
        {"192.0.2.1", false},
        {"::ffff:192.0.2.1", false},
        {"2001:db8:0:1::1", false},
        {"2001:db8:0:1:ffff:ffff:ffff:ffff", false},
        {"2001:db8:0:2:abcd::9", false},
        {"192.0.2.4", true},
        {"2001:db8:0:3::1", true},
        {"2001:db8:1:1::1", true},
    };
    std::vector<std::shared_ptr<PasswordCheck>> more;
    for (const auto& row : rows) {
        more.push_back(checker.submit(row.address, LoginStanding(), "root", "right"));
        // A refused submission gives an empty pointer, not a check that fails.
        EXPECT_EQ(bool(more.back()), row.queues) << row.address;
    }
    {
        // Set under the mutex, so that the waiting check cannot miss the change between testing go
        // and falling asleep.
        std::lock_guard<std::mutex> lock(mutex);
        go = true;
    }
    changed.notify_all();
    for (const auto& check : {running, other, queued}) ASSERT_TRUE(finishes(check));
    for (const auto& check : more) {
        if (!check) continue;
        ASSERT_TRUE(finishes(check));
    }
    EXPECT_TRUE(other->accepted());
    // The same address was refused a place above; now that its check is done it gets one, even
    // though that password was wrong.
    const auto again = checker.submit("192.0.2.1", LoginStanding(), "root", "right");
    ASSERT_TRUE(again);
    ASSERT_TRUE(finishes(again));
    EXPECT_TRUE(again->accepted());
}

// PAM's delay after a wrong password is not waited out by the check: the
// checks run one after another and the login throttle does the slowing.
TEST_F(PasswordCheckTest, AWrongPasswordDoesNotHoldTheCheckForPamsDelay) {
    // The delay is in microseconds, so 30000000 is thirty seconds.
    if (!wrapped()) return PamServices("alice:right horse:common-auth\n", 30000000).rerun();
    PamServices::enter();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(checkPassword("alice", "wrong"));
    const auto took = std::chrono::steady_clock::now() - start;
    // Thirty seconds asked for: anything near it was waited out.
    EXPECT_LT(took, std::chrono::seconds(15));
    // Shows that the quick refusal came from the password and not from a service that refuses
    // everybody.
    EXPECT_TRUE(checkPassword("alice", "right horse"));
}

TEST_F(PasswordCheckTest, RightPasswordOnly) {
    if (!wrapped()) return PamServices().rerun();
    PamServices::enter();
    EXPECT_TRUE(checkPassword("alice", "right horse"));
    EXPECT_FALSE(checkPassword("alice", "wrong horse"));
    EXPECT_FALSE(checkPassword("alice", ""));
    EXPECT_FALSE(checkPassword("nobody-here", "right horse"));
    const std::string log = log_.text();
    EXPECT_NE(log.find("DEBUG: pam_authenticate failed. facility=common-auth: "), std::string::npos)
        << log;
    // The word is part of both the right and the wrong password, so one search covers the two.
    EXPECT_EQ(log.find("horse"), std::string::npos) << log;
}

// The password is right, but the password file allows this user only for no-such-service. The log
// line proves that the account step refused, not the password step.
TEST_F(PasswordCheckTest, AccountCheckRefusesALockedAccount) {
    if (!wrapped()) return PamServices().rerun();
    PamServices::enter();
    EXPECT_FALSE(checkPassword("locked", "right horse"));
    EXPECT_NE(log_.text().find("pam_acct_mgmt refused the account"), std::string::npos)
        << log_.text();
}

// The files are empty, so their presence alone decides. They are added in rising precedence: with
// both there, system-auth wins over common-auth.
TEST(PasswordCheck, ServiceIsChosenByTheFilesOfThePamFolder) {
    TempDir pam;
    EXPECT_EQ(pam_service(pam.path()), "other");
    pam.write("common-auth", "");
    EXPECT_EQ(pam_service(pam.path()), "common-auth");
    pam.write("system-auth", "");
    EXPECT_EQ(pam_service(pam.path()), "system-auth");
}

TEST(PasswordCheck, CurrentUserIsTheRealUser) {
    const struct passwd* entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    // Copied because getpwuid() may reuse its entry at the next call.
    const std::string name = entry->pw_name;
    EXPECT_EQ(current_user_name(), name);
    EXPECT_TRUE(is_current_user(name.c_str()));
    // One character more or one less must not match, so a comparison by prefix or suffix would
    // fail here. A null name is refused as well.
    EXPECT_FALSE(is_current_user((name + " ").c_str()));
    EXPECT_FALSE(is_current_user(name.substr(1).c_str()));
    EXPECT_FALSE(is_current_user(""));
    EXPECT_FALSE(is_current_user(nullptr));
}

struct pam_message make_message(int style, const char* text) {
    struct pam_message message;
    message.msg_style = style;
    // Only the pointer is kept, so the text must outlive the message; the callers pass literals.
    message.msg = text;
    return message;
}

TEST_F(PasswordCheckTest, ConversationAnswersPasswordPromptsOnly) {
    const struct pam_message prompt = make_message(PAM_PROMPT_ECHO_OFF, "Password: ");
    const struct pam_message name = make_message(PAM_PROMPT_ECHO_ON, "Login: ");
    const struct pam_message info = make_message(PAM_TEXT_INFO, "hello");
    const struct pam_message* messages[] = {&prompt, &name, &info};
    struct pam_response* responses = nullptr;
    char password[] = "pw";
    // The last argument is the pointer PAM hands through to the conversation, here the password.
    // The visible login prompt and the information text get no answer, yet the call succeeds.
    ASSERT_EQ(pamConversation(3, messages, &responses, password), PAM_SUCCESS);
    ASSERT_NE(responses, nullptr);
    EXPECT_STREQ(responses[0].resp, "pw");
    EXPECT_EQ(responses[1].resp, nullptr);
    EXPECT_EQ(responses[2].resp, nullptr);
    // By PAM's convention the caller frees each answer and then the array; free() accepts the null
    // ones.
    for (int i = 0; i < 3; ++i) std::free(responses[i].resp);
    std::free(responses);
    EXPECT_NE(log_.text().find("Notice: PAM Message: hello"), std::string::npos);

    // A radio-button question (style 5) is nothing a page can answer.
    const struct pam_message radio = make_message(5, "Pick one");
    // The password prompt comes first, so the failure strikes after a message that could be
    // answered.
    const struct pam_message* radioMessages[] = {&prompt, &radio};
    // Cleared because it still points to the freed array; the last check can then show that a
    // failed call hands out nothing to free.
    responses = nullptr;
    EXPECT_EQ(pamConversation(2, radioMessages, &responses, password), PAM_CONV_ERR);
    EXPECT_EQ(responses, nullptr);
}

}  // namespace

/*
 * Builds settings from small XML bodies through ParamManager::createAll and checks what the
 * manager then shows: the order of a walk, the counts of components, the refusals and the resolved
 * defaults. Most tests go through the fixture, whose load parses a body and hands its root to one
 * shared manager, so several calls add settings for several components. Walks are compared as
 * text: a visitor appends a token per callback, and one string then pins both the order and the
 * nesting. The tests on defaults give settings placeholders that name other settings and check the
 * resolved text, including cycles, doubling and the work done within a ResolutionPass.
 */
#include "installer/settings/ParamManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/base/Messages.h"
#include "common/text/tinybind.h"
#include "installer/settings/ParamEnum.h"
#include "tests/installer/settings/FindParam.h"
#include "tests/installer/settings/TestComponent.h"
#include "tests/support/TempDir.h"
#include "tests/support/ThrownError.h"

namespace {

/// Records a walk as one text: "v:id" per visit, "<id" / ">id" around a
/// branching setting, "[key" / "]key" around a branch, "S" and "F".
struct Recorder : ParamManager::Visitor {
    // The letter S stands at the head of a trace even when the walk starts in the middle, so start
    // runs once per accept and not once per component.
    void start() override { trace += "S "; }
    // The visit of a branching setting comes before its enterSubParams, which gives "v:use_ssl
    // <use_ssl" in the traces.
    void visit(const ParamPtr& param) override { trace += "v:" + param->getId() + " "; }
    void enterSubParams(const std::shared_ptr<SubParams>& p) override {
        trace += "<" + p->getId() + " ";
    }
    // The key is the value that opens the branch: "true" for a boolean, the choice id for an enum.
    // A group has the empty key, which leaves a bare "[" in the trace.
    void enterBranch(const std::shared_ptr<SubParams>&, const std::string& key) override {
        trace += "[" + key + " ";
    }
    void leaveBranch(const std::shared_ptr<SubParams>&, const std::string& key) override {
        trace += "]" + key + " ";
    }
    void leaveSubParams(const std::shared_ptr<SubParams>& p) override {
        trace += ">" + p->getId() + " ";
    }
    void finish() override { trace += "F"; }
    std::string trace;
};

/// Collects the ids visited.
struct Ids : ParamManager::Visitor {
    // Overriding visit alone is enough, because the other callbacks have default bodies in
    // Visitor. Nested settings therefore appear in the same flat list as their parents.
    void visit(const ParamPtr& param) override { ids += param->getId() + " "; }
    std::string ids;
};

class ParamManagerTest : public ::testing::Test {
  protected:
    // The locale is set through a static call and is shared by the whole process, so it is fixed
    // before each test and put back after it. Without the second call a test that ends in de_DE
    // would pass its language on to whatever runs next.
    void SetUp() override { Messages::setLocale("en_US.UTF-8"); }
    void TearDown() override { Messages::setLocale("en_US.UTF-8"); }

    /// Reads <settings>body</settings> for component into the manager.
    void load(const std::shared_ptr<TestComponent>& owner, const std::string& body) {
        // The document lives only until load returns, while the settings it produced are used for
        // the rest of the test.
        tinybind::Document document(tinybind::from_text, "<settings>" + body + "</settings>");
        manager.createAll(owner, document.root("settings"));
    }
    ParamPtr find(const std::string& id) { return findParam(manager, id); }
    // An empty start pointer means the walk begins at the first setting; a given one is itself the
    // first setting visited.
    std::string walk(const ParamPtr& start = ParamPtr(),
                     ParamManager::Walk mode = ParamManager::ALL) {
        // A new recorder for each walk keeps the trace of one call out of the next.
        Recorder recorder;
        manager.accept(recorder, start, mode);
        return recorder.trace;
    }

    // The order of these members matters: they are initialised from top to bottom, and the
    // manager's initialiser uses both home and values.
    TempDir home;
    ParamManager::values_t values;
    ParamManager manager{values, home.file(".deckwright/options.ini")};
    std::shared_ptr<TestComponent> panel = makeComponent("panel");
};

// The leading comment and the loose text must be skipped by the reader. Choice b is declared
// before choice a on purpose, so that declaration order and walking order can be told apart.
const char kNested[] =
    "<!-- settings of the panel -->text between\n"
    "<setting id='use_ssl' type='boolean'><name>SSL</name>"
    "  <setting id='port' type='integer' min='1' max='65535'/></setting>"
    "<setting id='mode' type='enum'>"
    "  <choice id='b'><name>B</name><setting id='bchild' type='string'/></choice>"
    "  <choice id='a'><name>A</name><group><description>G</description>"
    "    <setting id='achild' type='email'/></group></choice></setting>"
    "<setting id='last' type='url'/>";

TEST_F(ParamManagerTest, DeclarationsNestAndWalk) {
    load(panel, kNested);
    // Neither use_ssl nor mode has a value yet, so all of their branches are walked. Branches come
    // in the order of their keys, a before b, although b was declared first.
    EXPECT_EQ(
        "S v:use_ssl <use_ssl [true v:port ]true >use_ssl "
        "v:mode <mode [a v:__SUBGROUP <__SUBGROUP [ v:achild ] >__SUBGROUP ]a "
        "[b v:bchild ]b >mode v:last F",
        walk());
    // The choices are available only from ParamEnum, hence the cast; the assertion stops the test
    // before a null pointer is used.
    auto mode = std::dynamic_pointer_cast<ParamEnum>(find("mode"));
    ASSERT_TRUE(mode);
    // Unlike the branches in the walk, the choices keep the order of declaration.
    EXPECT_EQ((ParamEnum::choices_t{{"b", "B"}, {"a", "A"}}), mode->getChoices());
    EXPECT_EQ("SSL", find("use_ssl")->getName());
    // A group is reached by a fixed id and has a fixed name, and only its description comes from
    // the XML.
    EXPECT_EQ("G", find("__SUBGROUP")->getDescription());
    EXPECT_EQ("__group_cant_have_name__", find("__SUBGROUP")->getName());

    // The boolean stores "no" as "false", and there is no branch with that key. The next trace
    // therefore still enters and leaves use_ssl but shows no branch and no port between the two.
    ASSERT_TRUE(find("use_ssl")->setValue("no"));
    ASSERT_TRUE(mode->setValue("b"));
    EXPECT_EQ("S v:use_ssl <use_ssl >use_ssl v:mode <mode [b v:bchild ]b >mode v:last F", walk());
    // Turning the setting on again brings port back into the walk, so a hidden branch is skipped
    // and not dropped.
    ASSERT_TRUE(find("use_ssl")->setValue("yes"));
    EXPECT_EQ(
        "S v:use_ssl <use_ssl [true v:port ]true >use_ssl v:mode <mode [b v:bchild ]b >mode "
        "v:last F",
        walk());
    // From a setting inside a branch: the leave calls of the enclosing branch come without
    // their enter calls.
    EXPECT_EQ("S v:bchild ]b >mode v:last F", walk(find("bchild")));
}

TEST_F(ParamManagerTest, EditableFilterAndCounts) {
    // Four owners take part: panel and mail can be edited, a second "panel" is up to date and a
    // third is not requested. Their settings all go to one manager, in the order of the load
    // calls.
    auto mail = makeComponent("mail");
    auto installed = makeComponent("panel");
    installed->mode = ParamOwner::UP_TO_DATE;
    auto skipped = makeComponent("panel");
    skipped->requested = false;
    load(panel, "<setting id='a' type='string'/><setting id='b' type='string'/>");
    load(mail, "<setting id='use_ssl' type='boolean'><setting id='c' type='string'/></setting>");
    load(installed, "<setting id='old' type='string'/>");
    load(skipped, "<setting id='later' type='string'/>");

    Ids all, editable;
    manager.accept(all, ParamPtr(), ParamManager::ALL);
    // The filter leaves out old and later, whose owners are up to date or not requested. The
    // settings of the other two owners keep their order.
    manager.accept(editable, ParamPtr(), ParamManager::EDITABLE_ONLY);
    EXPECT_EQ("a b use_ssl c old later ", all.ids);
    EXPECT_EQ("a b use_ssl c ", editable.ids);
    // A walk from b goes on past its own component to the settings loaded after it, and a, which
    // lies before b, is left out.
    Ids from_b;
    manager.accept(from_b, find("b"), ParamManager::ALL);
    EXPECT_EQ("b use_ssl c old later ", from_b.ids);

    // The settings old and later stay without a value to the end of this test. The complete counts
    // of 1 and then 2 show that they hold no component back.
    EXPECT_EQ(2, manager.countComponentsWithSettings());
    EXPECT_EQ(0, manager.countComponentsWithCompleteSettings());
    ASSERT_TRUE(find("a")->setValue("x"));
    EXPECT_EQ(0, manager.countComponentsWithCompleteSettings()) << "b has no value";
    ASSERT_TRUE(find("b")->setValue("y"));
    EXPECT_EQ(1, manager.countComponentsWithCompleteSettings());
    // The value true opens the branch that holds c, so answering use_ssl brings in one more
    // question and mail is still incomplete.
    ASSERT_TRUE(find("use_ssl")->setValue("true"));
    EXPECT_EQ(1, manager.countComponentsWithCompleteSettings()) << "c has no value";
    ASSERT_TRUE(find("c")->setValue("z"));
    EXPECT_EQ(2, manager.countComponentsWithCompleteSettings());
}

// One unanswered setting leaves its component incomplete, however many of
// its others are answered.
TEST_F(ParamManagerTest, OneUnansweredSettingLeavesAComponentIncomplete) {
    // The unanswered setting is the last, the first or the middle one in turn. A check that kept
    // only the result of the latest setting would pass {3, 2, 0} and fail {3, 0, 0}, where s1 and
    // s2 are answered after the gap.
    const struct {
        int settings;
        int unanswered;  ///< the index of the setting left unanswered, -1: none
        int complete;
    } rows[] = {{3, 2, 0}, {150, 149, 0}, {3, 0, 0}, {3, 1, 0}, {3, -1, 1}};
    for (const auto& row : rows) {
        // Each row has its own manager, since settings left unanswered in one row would otherwise
        // be counted in the next.
        ParamManager run(values, home.file(".deckwright/options.ini"));
        std::string body;
        for (int i = 0; i < row.settings; ++i)
            body += "<setting id='s" + std::to_string(i) + "' type='string'/>";
        tinybind::Document document(tinybind::from_text, "<settings>" + body + "</settings>");
        run.createAll(makeComponent("panel"), document.root("settings"));
        for (int i = 0; i < row.settings; ++i) {
            // No index equals -1, so in the last row every setting gets a value and the component
            // counts as complete.
            if (i != row.unanswered) {
                ASSERT_TRUE(findParam(run, "s" + std::to_string(i))->setValue("x"));
            }
        }
        EXPECT_EQ(row.complete, run.countComponentsWithCompleteSettings())
            << "s" << row.unanswered << " of " << row.settings << " unanswered";
    }
}

// A group takes no value itself, so it must count as answered through its children. One group
// stands at the top level and one inside choice x, which covers both the direct and the nested
// case.
TEST_F(ParamManagerTest, GroupsLetAComponentBecomeComplete) {
    load(panel,
         "<group><setting id='host' type='host-name'/></group>"
         "<setting id='mode' type='enum'><choice id='x'><group>"
         "<setting id='port' type='integer'/></group></choice></setting>");
    EXPECT_EQ(0, manager.countComponentsWithCompleteSettings());
    ASSERT_TRUE(find("host")->setValue("mail.example.com"));
    ASSERT_TRUE(find("mode")->setValue("x"));
    // Choosing x made port part of the question, so the component becomes complete only with this
    // value.
    ASSERT_TRUE(find("port")->setValue("25"));
    EXPECT_EQ(1, manager.countComponentsWithCompleteSettings());
}

TEST_F(ParamManagerTest, SettingAttributes) {
    load(panel,
         "<setting id='pw' type='password' behaviour='secure' min-length='8'/>"
         "<setting id='probe' type='string' behaviour='detectable'>"
         "<read-setting-value>x</read-setting-value></setting>"
         "<setting id='dir' type='path' exists='yes' default-value=''/>"
         "<setting id='n' type='float' behaviour='regular' default-value='1.5'/>"
         "<setting id='t' type='static-text'/><setting id='h' type='hidden'/>");
    EXPECT_EQ(Param::SECURE, find("pw")->getBehaviour());
    EXPECT_EQ(Param::DETECTABLE, find("probe")->getBehaviour());
    // An empty default is still a default: dir declares one and returns "", while pw declares
    // none. Code that tests the text for emptiness would mix up the two.
    EXPECT_TRUE(find("dir")->hasDefault());
    EXPECT_EQ("", find("dir")->getDefault());
    EXPECT_FALSE(find("pw")->hasDefault());
    // The default is handed out as the text that was declared, with no conversion to a number and
    // back.
    EXPECT_EQ("1.5", find("n")->getValueOrDefault());
    // The type name is a C string, so it is compared by content; EXPECT_EQ would compare the
    // pointers.
    EXPECT_STREQ("static-text", find("t")->getTypeName());
    EXPECT_STREQ("__type_hidden__tei9Rae9__", find("h")->getTypeName());
}

// Refusals come in two forms. Mistakes that the manager finds itself arrive as error with the
// codes 1, 1, 1, 3; mistakes found while binding the XML arrive as tinybind::err with code 1.
TEST_F(ParamManagerTest, RefusedDeclarations) {
    struct Refusal {
        const char* body;
        const char* text;  ///< the error's text, or the binding layer's message
    };
    // The control characters are written as character references, so that they reach the id as
    // they are: &#13; in the body becomes \r in the expected text.
    const Refusal refusals[] = {
        {"<option id='a'/>", "Unsupported tag <option> in config."},
        {"<setting id='a b' type='string'/>", "ERROR: invalid '<setting id=' in config: 'a b'"},
        {"<setting id='' type='string'/>", "ERROR: invalid '<setting id=' in config: ''"},
        // Line ends of other kinds: saved raw, the id would break options.ini.
        {"<setting id='port&#13;x' type='string'/>",
         "ERROR: invalid '<setting id=' in config: 'port\rx'"},
        {"<setting id='port&#12;x' type='string'/>",
         "ERROR: invalid '<setting id=' in config: 'port\fx'"},
        {"<setting id='port&#11;' type='string'/>",
         "ERROR: invalid '<setting id=' in config: 'port\v'"},
        {"<setting id='a' type='list'/>", "Unsupported 'setting type' in config: list"},
        {"<setting id='a' type='string' behaviour='loud'/>",
         "Unsupported attribute 'behaviour' value loud"},
    };
    for (const Refusal& r : refusals) {
        const error e = thrownError([&] { load(panel, r.body); });
        expectCodes(e, 1, 1, 1, 3, r.body);
        // The message ends with a line break, which is added here to keep the table readable.
        EXPECT_EQ(std::string(r.text) + "\n", e.message()) << r.body;
    }
    // In order: a detectable setting without read-setting-value, a path without exists, an exists
    // that is neither yes nor no, an empty name, and a name with an element inside its text.
    const char* binding[] = {
        "<setting id='a' type='string' behaviour='detectable'/>",
        "<setting id='a' type='path'/>",
        "<setting id='a' type='path' exists='maybe'/>",
        "<setting id='a' type='string'><name></name></setting>",
        "<setting id='a' type='string'><name>x<b/>y</name></setting>",
    };
    for (const char* body : binding) {
        try {
            load(panel, body);
            // This failure does not end the test, so the remaining bodies are still tried after
            // one is wrongly accepted.
            ADD_FAILURE() << "accepted: " << body;
        } catch (const tinybind::err& e) {
            EXPECT_EQ(1, e.code) << body << ": " << e.message;
        }
    }
    // Settings built before a refusal stay.
    ParamManager fresh{values, home.file("other.ini")};
    // The valid setting stands before the bad tag, so it has already been built when the exception
    // is thrown.
    tinybind::Document document(tinybind::from_text,
                                "<settings><setting id='ok' type='string'/><bad/></settings>");
    EXPECT_THROW(fresh.createAll(panel, document.root("settings")), error);
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(1u, fresh.getSettings().size());
    EXPECT_EQ("ok", fresh.getSettings()[0]->getId());
}

TEST_F(ParamManagerTest, LocalizedTexts) {
    // One name per language is a valid declaration; the lookups below use a fragment of their own
    // with no French text.
    load(panel,
         "<setting id='a' type='string'><name>Title</name><name lang='de_DE'>Titel</name>"
         "<name lang='fr_FR'>Titre</name></setting>");
    const std::string xml = "<s><name>Title</name><name lang='de_DE'>Titel</name></s>";
    tinybind::Document document(tinybind::from_text, xml);
    // The lang attribute is de_DE while the locale is de_DE.UTF-8, so the encoding must not count
    // in the match.
    Messages::setLocale("de_DE.UTF-8");
    EXPECT_EQ("Titel", ParamManager::get_localized_text_from_subnode(document.root(), "name"));
    // With no French name present, the element without a lang attribute is used.
    Messages::setLocale("fr_FR.UTF-8");
    EXPECT_EQ("Title", ParamManager::get_localized_text_from_subnode(document.root(), "name"));
    EXPECT_EQ("", ParamManager::get_localized_text_from_subnode(document.root(), "none"));
}

TEST_F(ParamManagerTest, PlaceholdersInDefaults) {
    load(panel,
         "<setting id='path' type='path' exists='no'/>"
         "<setting id='url' type='string' default-value='[LOCALE]/[path]/[x]'/>"
         "<setting id='a' type='string' default-value='a[b]'/>"
         "<setting id='b' type='string' default-value='b[a]'/>"
         "<setting id='self' type='string' default-value='[self]!'/>");
    // A placeholder takes the value of the setting it names. As "/srv" starts with a slash,
    // "[LOCALE]/[path]/[x]" gets two slashes in a row; [x] names no setting and stays as written.
    ASSERT_TRUE(find("path")->setValue("/srv"));
    EXPECT_EQ("en-US//srv/[x]", find("url")->getDefault());
    EXPECT_EQ("en-US//srv/[x]", find("url")->getValueOrDefault());
    // Defaults that lead back to themselves stop at the placeholder met again.
    EXPECT_EQ("aba[b]", find("a")->getDefault());
    // The text [self]! is put in place of its own placeholder once: the inner [self] is met again
    // and stays, and each of the two levels adds one "!". In the same way a gives "a", then "b"
    // from b, then a[b] with its placeholder kept.
    EXPECT_EQ("[self]!!", find("self")->getDefault());
    // The default is resolved when it is asked for, so a change of locale after loading shows at
    // once.
    Messages::setLocale("de_DE.UTF-8");
    EXPECT_EQ("de-DE//srv/[x]", find("url")->getDefault());
}

// Defaults that name the one before twice double at each level: 40 levels
// would be a text of 2^40 bytes, resolved along 2^40 paths.
TEST_F(ParamManagerTest, DoublingDefaultsStayBounded) {
    // Each level names the one below twice, so c0 is "ab", c1 is "abab", and level n holds 2^n
    // copies.
    std::string body = "<setting id='c0' type='string' default-value='ab'/>";
    for (int i = 1; i < 40; ++i)
        body += "<setting id='c" + std::to_string(i) + "' type='string' default-value='[c" +
                std::to_string(i - 1) + "][c" + std::to_string(i - 1) + "]'/>";
    // The same with a cycle back to the top at the bottom.
    body += "<setting id='d0' type='string' default-value='[d39]'/>";
    for (int i = 1; i < 40; ++i)
        body += "<setting id='d" + std::to_string(i) + "' type='string' default-value='[d" +
                std::to_string(i - 1) + "][d" + std::to_string(i - 1) + "]'/>";
    load(panel, body);
    // Level 5 is small enough to be resolved in full: 2^5 = 32 copies of "ab", 64 bytes.
    std::string c5;
    for (int i = 0; i < 32; ++i) c5 += "ab";
    EXPECT_EQ(c5, find("c5")->getDefault());
    // The c chain has no cycle, so a bracket left in c39 can only come from a limit. The id d20
    // enters the cycle in the middle: it goes down to d0, up to d39 and back towards itself.
    for (const char* id : {"c39", "d39", "d20"}) {
        const std::string resolved = find(id)->getDefault();
        EXPECT_LE(resolved.size(), ParamManager::kMaxResolvedLength) << id;
        EXPECT_NE(std::string::npos, resolved.find("[")) << id << ": a placeholder stays";
    }
}

// A build file from the mirror may hold a long chain of defaults, each
// naming the next: resolving every setting of it is one pass, each setting
// resolved once, and a cycle at its end is held to the limit of the pass.
TEST_F(ParamManagerTest, LongChainsOfDefaultsResolveOnceEach) {
    // Setting s0 names s1, s1 names s2 and so on; the last one names nothing, or s0 when there is
    // a cycle.
    const int kLength = 1000;
    for (const bool cycle : {false, true}) {
        TempDir root;
        ParamManager chain(values, root.file("options.ini"));
        std::string body;
        for (int i = 0; i < kLength; ++i) {
            const std::string next = i + 1 < kLength ? "[s" + std::to_string(i + 1) + "]"
                                                     : (cycle ? "[s0]" : "");
            body += "<setting id='s" + std::to_string(i) + "' type='string' default-value='" +
                    next + "x'/>";
        }
        tinybind::Document document(tinybind::from_text, "<settings>" + body + "</settings>");
        chain.createAll(panel, document.root("settings"));
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::string> resolved;
        {
            // The pass takes effect through its lifetime, so it has to stay alive around the whole
            // loop. The inner block ends it before the time is taken.
            ParamManager::ResolutionPass pass;
            for (const ParamPtr& param : chain.getSettings())
                resolved.push_back(param->getValueOrDefault());
        }
        // With no cycle there are 1000 settings and 999 placeholders, which makes 1999 steps
        // against a bound of 2000.
        const auto took = std::chrono::steady_clock::now() - started;
        // Counted work: one step per placeholder and setting without a
        // cycle; with one, the pass's limit and then one refused step per
        // setting.
        EXPECT_LE(chain.resolutionSteps(),
                  cycle ? ParamManager::kMaxResolutionSteps + kLength : 2u * kLength)
            << "cycle: " << cycle;
        // A generous bound: the quadratic form took minutes here.
        EXPECT_LT(took, std::chrono::seconds(20)) << "cycle: " << cycle;
        ASSERT_EQ(size_t(kLength), resolved.size());
        // Each setting adds one x to the text of the next, so setting i ends with 1000 - i of
        // them: s999 is "x" and s0 has 1000. With the cycle, s0 is expanded a second time at the
        // end, which gives 1001 and leaves its [s1] in place.
        if (!cycle) {
            for (int i : {0, 1, 500, kLength - 1})
                EXPECT_EQ(std::string(kLength - i, 'x'), resolved[i]) << i;
        } else {
            // From the top, the chain comes round to the placeholder met again.
            EXPECT_EQ("[s1]" + std::string(kLength + 1, 'x'), resolved[0]);
        }
    }
}

// A value set within a pass is what later defaults see.
TEST_F(ParamManagerTest, APassSeesValuesSetDuringIt) {
    load(panel,
         "<setting id='host' type='string' default-value='localhost'/>"
         "<setting id='url' type='string' default-value='http://[host]/'/>");
    ParamManager::ResolutionPass pass;
    EXPECT_EQ("http://localhost/", find("url")->getDefault());
    // The line above has already resolved host within this pass. If that result were kept after
    // the change, the second url would still show localhost.
    ASSERT_TRUE(find("host")->setValue("example.com"));
    EXPECT_EQ("http://example.com/", find("url")->getDefault());
}

}  // namespace

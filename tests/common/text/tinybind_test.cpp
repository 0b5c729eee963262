/*
 * Checks tinybind, a layer over TinyXML that loads a document from a file or from memory, looks up
 * elements, attributes and text, and saves it again. Work starts from a Document: root() gives the
 * element from which child_element(), child_iterator and get_attribute() go on. These elements
 * belong to the document and must not be used after it is gone. Errors carry a code and a message:
 * in these tests -1 stands for a file that cannot be read or written, 0 for a missing root or
 * element pointer, and 1 for content that is not as asked. Parse errors add a row and a column.
 */
#include "common/text/tinybind.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "common/text/XmlInputCheck.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextFiles.h"

namespace {

// Runs action and returns the tinybind::err it throws; fails the test if it
// throws nothing.
template <class Action>
tinybind::err thrown(Action action) {
    try {
        action();
    } catch (const tinybind::err& e) {
        // Returned by value as a plain err, so whatever a derived type adds is lost here. Tests
        // that look at a row and column or at the exact type catch the exception themselves.
        return e;
    }
    ADD_FAILURE() << "nothing thrown";
    // ADD_FAILURE() does not leave the function, so something has to be returned. No test expects
    // the code 999, so the comparisons after the call fail too.
    return tinybind::err(999, "");
}

// The catalogue-like fixture: "release" starts on line 4, column 7.
const char kCatalogue[] =
    "<?xml version=\"1.0\"?>\n"
    "<vendors>\n"
    "  <vendor id=\"v\">\n"
    "      <release id=\"r1\" current=\"yes\" hidden=\"no\" a=\"true\" b=\"false\" c=\"True\" "
    "d=\"1\" e=\"\"/>\n"
    "  </vendor>\n"
    "  <!-- a comment -->\n"
    "  <vendor id=\"w\"/>\n"
    "  <mixed>text<!-- c --><child/></mixed>\n"
    "  <split>one<child/>two</split>\n"
    "  <empty/>\n"
    "  <cdata><![CDATA[a<b]]></cdata>\n"
    "</vendors>\n";

// GoogleTest builds a new fixture for each test, so every test starts from a freshly parsed
// catalogue.
class TinybindTest : public ::testing::Test {
  protected:
    TinybindTest() : doc(tinybind::from_text, kCatalogue), root(doc.root("vendors")) {}

    TiXmlElement* find(const std::string& name) { return tinybind::child_element(root, name); }
    // The catalogue has two vendors, and child_element() takes the first one, which holds the
    // release.
    TiXmlElement* release() { return tinybind::child_element(find("vendor"), "release"); }

    // Has to stay declared before root: members are built in this order, and root is taken out of
    // doc.
    tinybind::Document doc;
    TiXmlElement* root;
};

TEST(TinybindLoadTest, MissingFileAndDirectoryAreNotLoaded) {
    TempDir dir;
    const std::string missing = dir.file("x.xml");
    tinybind::err e = thrown([&] { tinybind::Document d(missing); });
    EXPECT_EQ(-1, e.code);
    EXPECT_EQ("File " + missing + " not exists", e.message);

    // A directory gives the same code as a missing file, so only the message tells the two apart.
    e = thrown([&] { tinybind::Document d(dir.path()); });
    EXPECT_EQ(-1, e.code);
    EXPECT_EQ(dir.path() + " is directory, xml file expected.", e.message);
}

struct ParseCase {
    const char* text;
    int code;
    const char* message;
    int row;
    int col;
};

/// Loads text from a file and from memory; both must fail with parse_err of
/// the code, row and column given and the message that message() makes of
/// the origin ("file <path>" or "XML text").
void expectParseError(const std::string& text, int code,
                      const std::function<std::string(const std::string&)>& message, int row,
                      int col, const std::string& what) {
    TempDir dir;
    const std::string path = dir.write("bad.xml", text);
    // Both rounds use the same text, so a difference between loading from a file and from memory
    // shows up as a failure of one of them.
    for (bool fromFile : {false, true}) {
        // The path exists only once the temporary directory is made. That is why the caller passes
        // a function for the message and not the finished text.
        const std::string origin = fromFile ? "file " + path : std::string("XML text");
        try {
            if (fromFile) {
                tinybind::Document d(path);
            } else {
                tinybind::Document d(tinybind::from_text, text);
            }
            ADD_FAILURE() << "parsed: " << what;
        } catch (const tinybind::parse_err& e) {
            EXPECT_EQ(code, e.code) << what << " from " << origin;
            EXPECT_EQ(message(origin), e.message) << what;
            EXPECT_EQ(row, e.row) << what;
            EXPECT_EQ(col, e.col) << what;
        }
    }
}

// The same texts fail the same way from a file and from memory.
TEST(TinybindLoadTest, SyntaxErrorsNameTinyXmlsErrorRowAndColumn) {
    // Rows and columns count from 1. In the first text "  <c>" takes up five columns of row 3, so
    // the wrong end tag starts at column 6. In the second, y stands at column 12 and the error is
    // placed at the ">" after it, column 13. An empty text has no place and reports 0, 0.
    const ParseCase cases[] = {
        {"<a>\n<b/>\n  <c></d>\n</a>", TiXmlBase::TIXML_ERROR_READING_END_TAG,
         "Error reading end tag.", 3, 6},
        {"<a>\n<b/>\n  <c x=\"1\" y></c>\n</a>", TiXmlBase::TIXML_ERROR_READING_ATTRIBUTES,
         "Error reading Attributes.", 3, 13},
        {"", TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, "Error document empty.", 0, 0},
    };
    for (const ParseCase& c : cases) {
        // These messages do not name the origin, so the function passed on ignores its argument.
        const std::string message = c.message;
        expectParseError(
            c.text, c.code, [&message](const std::string&) { return message; }, c.row, c.col,
            c.text);
    }
}

// Gives balanced tags around the inner text: nested(2, "x") is "<a><a>x</a></a>".
std::string nested(int levels, const std::string& inside = std::string()) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "<a>";
    text += inside;
    for (int i = 0; i < levels; ++i) text += "</a>";
    return text;
}

// text is a std::string because one row has a NUL byte in the middle, where a C string would end.
struct RefusedCase {
    const char* what;
    std::string text;
    int code;
    std::string reason;
    int row;
    int col;
};

// Texts that would make TinyXML read past their end or overflow its stack are
// refused before it sees them, from a file and from memory alike, with the
// place named.
TEST(TinybindLoadTest, TextsUnfitForTheParserAreRefusedWithTheirPlace) {
    // The general TinyXML error code, shared by these refusals except the NUL byte, which has a
    // code of its own.
    const int kError = TiXmlBase::TIXML_ERROR;
    // Columns count characters, not bytes: a byte-order mark takes up none, and the two bytes of
    // \xc3\xa9 take up one, which puts the \xff of the fourth row at column 11. For nesting, the
    // place is the first tag too deep: 256 tags of three characters fill 768 columns, so the 257th
    // starts at 769. 50,000 levels and 257 levels therefore report the same place.
    const RefusedCase cases[] = {
        {"ends inside a sequence after a byte-order mark", "\xef\xbb\xbf<a>\xef", kError,
         "the document ends inside a UTF-8 sequence", 1, 4},
        {"ends inside a sequence after a declaration", "<?xml version=\"1.0\"?><a>\xef", kError,
         "the document ends inside a UTF-8 sequence", 1, 25},
        {"declared UTF-8, ends inside",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>\xf0\x9f\x98", kError,
         "the document ends inside a UTF-8 sequence", 2, 4},
        {"a byte that starts nothing", "<r>\n  <b>caf\xc3\xa9 \xff</b>\n</r>", kError,
         "not a well-formed UTF-8 sequence", 2, 11},
        {"an overlong form", "<a>\xc0\xaf</a>", kError, "not a well-formed UTF-8 sequence", 1, 4},
        {"a surrogate", "<a>\xed\xa0\x80</a>", kError, "not a well-formed UTF-8 sequence", 1, 4},
        {"a NUL byte", std::string("<a/>\0<b/>", 9), TiXmlBase::TIXML_ERROR_EMBEDDED_NULL,
         "a NUL byte", 1, 5},
        {"50,000 nested elements", nested(50000), kError, "elements nested deeper than 256 levels",
         1, 1 + 3 * 256},
        {"one level too deep", nested(tinybind::kMaxNesting + 1), kError,
         "elements nested deeper than 256 levels", 1, 1 + 3 * 256},
    };
    for (const RefusedCase& c : cases) {
        // The origin goes in front of this, so the NUL byte read from memory gives "Error reading
        // XML text: a NUL byte (row:1 col:5)".
        const std::string tail = ": " + c.reason + " (row:" + std::to_string(c.row) +
                                 " col:" + std::to_string(c.col) + ")";
        expectParseError(
            c.text, c.code,
            [&tail](const std::string& origin) { return "Error reading " + origin + tail; }, c.row,
            c.col, c.what);
    }
}

// What the checks must let through: other declared encodings, marks,
// comments, CDATA sections and attribute values that look like tags, and a
// nesting right at the limit.
TEST(TinybindLoadTest, TextsWithinTheLimitsAreParsedAsBefore) {
    // Tags inside the comment, the CDATA section, the attribute values and the processing
    // instruction must not count as nesting. The elements b and c are real, but they close
    // themselves and are let through even inside 256 open elements.
    const std::string lookalikes =
        "<!-- <a><a><a> --><![CDATA[<a><a>]]><b x=\"<a>\" y='<a>'/><?pi <a> ?><c/>";
    // The UTF-8 rule depends on the declaration: under ISO-8859-1 the single byte \xe9 is let
    // through, and get_text() returns it unchanged.
    const struct {
        const char* what;
        std::string text;
        std::string innerText;
    } cases[] = {
        {"Latin-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xe9</a>",
         "caf\xe9"},
        {"UTF-8 after a byte-order mark", "\xef\xbb\xbf<a>caf\xc3\xa9 \xf0\x9f\x98\x80</a>",
         "caf\xc3\xa9 \xf0\x9f\x98\x80"},
        {"no declaration", "<a>\xe2\x82\xac</a>", "\xe2\x82\xac"},
        {"nesting at the limit with look-alike tags inside",
         nested(tinybind::kMaxNesting, lookalikes), ""},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.write("good.xml", c.text);
        // Caught inside the loop, so one refused text is reported by name and the next cases still
        // run.
        try {
            tinybind::Document fromFile(path);
            tinybind::Document fromText(tinybind::from_text, c.text);
            for (tinybind::Document* d : {&fromFile, &fromText}) {
                TiXmlElement* root = d->root("a");
                // The nesting row leaves this empty, because its root holds another element and no
                // text of its own to compare.
                if (!c.innerText.empty()) {
                    EXPECT_EQ(c.innerText, tinybind::get_text(root)) << c.what;
                }
            }
        } catch (const tinybind::err& e) {
            ADD_FAILURE() << c.what << ": " << e.message;
        }
    }
}

TEST(TinybindLoadTest, LineEndsOfAFileAreReadAsTinyXmlReadsThem) {
    TempDir dir;
    const std::string path =
        dir.write("crlf.xml", "<a>\r\n<b>one\r\ntwo\rthree</b>\r\n  <c></d>\r\n</a>");
    try {
        tinybind::Document d(path);
        ADD_FAILURE() << "parsed";
    } catch (const tinybind::parse_err& e) {
        EXPECT_EQ(TiXmlBase::TIXML_ERROR_READING_END_TAG, e.code);
        // The lone \r counts as a line end too. The rows start at <a>, <b>one, two, three</b> and
        // <c></d>, so the bad tag is in row 5; counting only \n would give 4.
        EXPECT_EQ(5, e.row);
    }
    // CDATA keeps line ends, so TinyXML's own loading of files showed "\n" only.
    const std::string good =
        dir.write("good.xml", "<a>\r\n<b><![CDATA[one\r\ntwo\rthree]]></b></a>");
    tinybind::Document d(good);
    EXPECT_EQ("one\ntwo\nthree", tinybind::get_text(tinybind::child_element(d.root("a"), "b")));
}

TEST(TinybindLoadTest, RootNameIsChecked) {
    TempDir dir;
    const std::string path = dir.write("v.xml", "<?xml version=\"1.0\"?>\n<vendors/>\n");
    tinybind::Document fromFile(path);
    tinybind::Document fromText(tinybind::from_text, "<vendors/>");
    for (tinybind::Document* d : {&fromFile, &fromText}) {
        // A wrong name throws but leaves the document usable: the calls below still get the root
        // from the same object.
        tinybind::err e = thrown([&] { d->root("products"); });
        EXPECT_EQ(1, e.code);
        EXPECT_EQ("Root element name not match", e.message);
        EXPECT_EQ("vendors", d->root("")->ValueStr());
        EXPECT_EQ("vendors", d->root("vendors")->ValueStr());
    }
}

// Only a document read from a file can name its origin in the message.
TEST(TinybindLoadTest, DocumentWithoutRootElementSaysSo) {
    TempDir dir;
    const std::string path = dir.write("decl.xml", "<?xml version=\"1.0\"?>\n<!-- only -->\n");
    tinybind::Document fromFile(path);
    tinybind::err e = thrown([&] { fromFile.root(); });
    EXPECT_EQ(0, e.code);
    EXPECT_EQ("There is no root element in the document '" + path + "'", e.message);

    tinybind::Document fromText(tinybind::from_text, "<?xml version=\"1.0\"?>");
    // A missing root is reported before any name is compared, so this gives code 0 and not the 1
    // of a wrong name.
    e = thrown([&] { fromText.root("x"); });
    EXPECT_EQ(0, e.code);
    EXPECT_EQ("There is no root element in the document", e.message);

    tinybind::Document empty;
    EXPECT_EQ(0, thrown([&] { empty.root(); }).code);
}

// get_attribute() throws only when the attribute is absent; one that is present but empty is
// returned as it is. get_attribute_or_empty() makes no difference between the two.
TEST_F(TinybindTest, AttributesAndTheirErrorsNameElementRowAndColumn) {
    EXPECT_EQ("r1", tinybind::get_attribute(release(), "id"));
    EXPECT_EQ("", tinybind::get_attribute(release(), "e"));
    EXPECT_EQ("r1", tinybind::get_attribute_or_empty(release(), "id"));
    EXPECT_EQ("", tinybind::get_attribute_or_empty(release(), "absent"));

    // The row and column are those of the element's opening tag, since an absent attribute has no
    // place of its own.
    tinybind::err e = thrown([&] { tinybind::get_attribute(release(), "version"); });
    EXPECT_EQ(1, e.code);
    EXPECT_EQ("There is no attribute 'version' in element release (row:4 col:7)", e.message);
}

TEST_F(TinybindTest, BooleanAttributes) {
    // current and hidden hold "yes" and "no", so both pairs of words are accepted.
    const std::pair<const char*, bool> good[] = {
        {"current", true}, {"hidden", false}, {"a", true}, {"b", false}};
    for (const auto& c : good)
        EXPECT_EQ(c.second, tinybind::get_bool_attribute(release(), c.first)) << c.first;

    // The values are "True", "1" and an empty one. Letter case counts, and numbers are refused,
    // although to_bool() takes "1" for true.
    for (const char* name : {"c", "d", "e"}) {
        tinybind::err e = thrown([&] { tinybind::get_bool_attribute(release(), name); });
        EXPECT_EQ(1, e.code) << name;
        EXPECT_EQ(std::string("There is incorrect boolean attribute '") + name +
                      "' in element release (row:4 col:7). Must be 'true' or 'false'.",
                  e.message);
    }
    // An absent attribute gives the same message as get_attribute(), not the one about an
    // incorrect value.
    tinybind::err missing = thrown([&] { tinybind::get_bool_attribute(release(), "z"); });
    EXPECT_EQ("There is no attribute 'z' in element release (row:4 col:7)", missing.message);
}

TEST_F(TinybindTest, TextOfMixedAndEmptyElements) {
    // A comment and a child element after the text do no harm, as long as there is only one piece
    // of text.
    EXPECT_EQ("text", tinybind::get_text(find("mixed")));
    EXPECT_EQ("a<b", tinybind::get_text(find("cdata")));
    EXPECT_EQ("", tinybind::get_text(find("empty"), true));

    tinybind::err e = thrown([&] { tinybind::get_text(find("split")); });
    EXPECT_EQ(1, e.code);
    EXPECT_EQ("There is not only text node in element 'split' (row:9 col:3)", e.message);
    // The true allows an element without text. It does not excuse text that a child element splits
    // in two.
    e = thrown([&] { tinybind::get_text(find("split"), true); });
    EXPECT_EQ(1, e.code);

    e = thrown([&] { tinybind::get_text(find("empty")); });
    EXPECT_EQ(1, e.code);
    EXPECT_EQ("Text node not found in element 'empty' (row:10 col:3)", e.message);
}

TEST_F(TinybindTest, ChildLookupAndIteration) {
    try {
        tinybind::child_element(root, "products");
        ADD_FAILURE() << "found";
    } catch (const tinybind::notfound& e) {
        EXPECT_EQ(1, e.code);
        EXPECT_EQ("There is no child element 'products' in tag 'vendors'", e.message);
    }
    EXPECT_EQ("vendor", tinybind::element_name(tinybind::child_element(root, "vendor")));
    // A handle serves wherever a node is taken.
    const tinybind::element_handle vendor = tinybind::child_element(root, "vendor");
    EXPECT_EQ("r1", tinybind::get_attribute(tinybind::child_element(vendor, "release"), "id"));
    EXPECT_EQ("release", tinybind::child_iterator(vendor, "")->ValueStr());

    std::vector<std::string> ids;
    // The elements come in document order, and children with other names are passed over.
    for (TiXmlElement* vendor : tinybind::children(root, "vendor")) {
        ids.push_back(tinybind::get_attribute(vendor, "id"));
    }
    EXPECT_EQ((std::vector<std::string>{"v", "w"}), ids);

    std::vector<std::string> all;  // comments are no elements
    // A default-made iterator marks the end, and the loop stops when it equals it.
    for (tinybind::child_iterator it(root, ""), end; it != end; it++) all.push_back(it->ValueStr());
    EXPECT_EQ((std::vector<std::string>{"vendor", "vendor", "mixed", "split", "empty", "cdata"}),
              all);

    // An iterator with nothing to visit equals the end from the start, whether no child has the
    // name or the element has no children.
    EXPECT_TRUE(tinybind::child_iterator(root, "product") == tinybind::child_iterator());
    EXPECT_TRUE(tinybind::child_iterator(find("empty"), "") == tinybind::child_iterator());
}

TEST(TinybindHandleTest, EmptyHandlesAndNullNodesAreCodeZero) {
    const tinybind::element_handle empty;
    // Each call has to notice the missing element before using the pointer. The true given to
    // get_text() allows missing text, not a missing element.
    const std::vector<std::function<void()>> uses = {
        [&] { tinybind::get_attribute(empty, "a"); },
        [&] { tinybind::get_attribute_or_empty(empty, "a"); },
        [&] { tinybind::get_bool_attribute(empty, "a"); },
        [&] { tinybind::get_text(empty, true); },
        [&] { tinybind::element_name(empty); },
        [&] { tinybind::child_element(nullptr, "a"); },
        [&] { tinybind::child_iterator(nullptr, "a"); },
        [&] { tinybind::add_text(nullptr, "a"); },
    };
    for (std::size_t i = 0; i < uses.size(); ++i) {
        tinybind::err e = thrown(uses[i]);
        EXPECT_EQ(0, e.code) << "use " << i;
        EXPECT_EQ("no element pointer", e.message) << "use " << i;
    }
}

TEST(TinybindWriteTest, AddTextAppendsEscapedPlainText) {
    tinybind::Document doc;
    TiXmlElement* status = new TiXmlElement("status");
    // LinkEndChild() hands the node over to its new parent, which deletes it, so nothing here is
    // freed by hand.
    doc.LinkEndChild(status);
    status->LinkEndChild(new TiXmlElement("first"));
    // Goes in after the existing child, as the printed text below shows.
    tinybind::add_text(status, "a<b & \"c\"");
    ASSERT_TRUE(status->LastChild()->ToText());
    EXPECT_FALSE(status->LastChild()->ToText()->CDATA());

    std::string printed;
    // The stream operator prints without line breaks or indentation, unlike save(), so the result
    // fits one string.
    printed << doc;
    EXPECT_EQ("<status><first />a&lt;b &amp; &quot;c&quot;</status>", printed);
    tinybind::Document reread(tinybind::from_text, printed);
    // Parsing undoes the escapes, so the text comes back as it was given.
    EXPECT_EQ("a<b & \"c\"", tinybind::get_text(reread.root("status")));
}

}  // namespace

namespace {

TEST(TinybindWriteTest, SaveReplacesTheFileWhole) {
    TempDir dir;
    const std::string path = dir.write("report.xml", "<old/>");
    tinybind::Document doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    TiXmlElement* reports = new TiXmlElement("reports");
    doc.LinkEndChild(reports);
    TiXmlElement* action = new TiXmlElement("action");
    action->SetAttribute("mode", "install");
    reports->LinkEndChild(action);
    // The file already exists with other content, and the comparison below fails if any of it is
    // left.
    doc.save(path, 0600);

    EXPECT_EQ("<?xml version=\"1.0\" ?>\n<reports>\n    <action mode=\"install\" />\n</reports>\n",
              readFile(path));
    tinybind::Document reread(path);
    EXPECT_EQ("install", tinybind::get_attribute(
                             tinybind::child_element(reread.root("reports"), "action"), "mode"));

    // An existing file keeps its mode and owner: a private report stays private.
    ASSERT_EQ(0, ::chown(path.c_str(), 65534, 65534));
    ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
    // No mode is given this time, yet the file must still have mode 0600 and owner 65534
    // afterwards.
    doc.save(path);
    struct stat st;
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    // st_mode also holds the file type, so the mask keeps only the permission bits.
    EXPECT_EQ(0600u, st.st_mode & 07777);
    EXPECT_EQ(65534u, st.st_uid);
    EXPECT_NE(std::string::npos, readFile(path).find("install"));

    // The parent directory does not exist, so the file cannot be created. The error has to name
    // the path.
    const std::string unwritable = dir.file("missing/report.xml");
    tinybind::err e = thrown([&] { doc.save(unwritable); });
    EXPECT_EQ(-1, e.code);
    EXPECT_NE(std::string::npos, e.message.find(unwritable)) << e.message;
}

}  // namespace

// An element copied from a document of outside is made fit to print: its
// values in the safe form, and what could break the printed document gone.

#include "common/text/XmlText.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace {

TEST(MakeXmlSafe, KeepsWellFormedNamesWithSafeValuesAndDropsTheRest) {
    const std::string badUrl = "http://mirror/\xff";
    const std::string badText = "text \xfe";
    TiXmlElement root("request");
    TiXmlElement* source = add_xml_child(root, "source");
    source->SetAttribute("url", badUrl.c_str());
    source->SetAttribute("lang", "de");
    source->InsertEndChild(TiXmlText(badText.c_str()));
    add_xml_child(root, "bad\xff");
    root.InsertEndChild(TiXmlComment("a comment"));
    root.SetAttribute("na\xffme", "value");
    ASSERT_NE(badUrl, xml_safe_text(badUrl)) << "the fixture needs a value to make safe";

    make_xml_safe(root);

    const TiXmlElement* first = root.FirstChildElement();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("source", first->ValueStr());
    EXPECT_EQ(nullptr, first->NextSibling()) << "an element with a broken name or a comment is kept";
    EXPECT_EQ(root.FirstChild(), first);
    ASSERT_NE(nullptr, first->Attribute("url"));
    EXPECT_EQ(xml_safe_text(badUrl), first->Attribute("url"));
    EXPECT_STREQ("de", first->Attribute("lang"));
    ASSERT_NE(nullptr, first->GetText());
    EXPECT_EQ(xml_safe_text(badText), first->GetText());
    EXPECT_EQ(nullptr, root.Attribute("na\xffme"));
}

}  // namespace

/*
 * Checks that base64Decode undoes base64Encode, then that the icon paths deliver the installer's
 * image or fall back to a built-in one. The icon tests put a base64 answer under get_product_icon,
 * request a path through the fixture and compare the raw body with the expected bytes. The count
 * of recorded requests shows when the installer was asked and when it was not.
 */
#include "web_ui/ProductIconPage.h"

#include <gtest/gtest.h>

#include "common/text/Base64.h"
#include "tests/web_ui/PageFixture.h"
#include "web_ui/WebAssets.h"

namespace {

std::string iconAnswer(const std::string& bytes) {
    std::string text;
    base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), text);
    return answerText("ok", "<data encoding=\"base64\">" + text + "</data>");
}

TEST(Base64Decode, GivesBackWhatWasEncodedWithOrWithoutLineBreaks) {
    // Sizes 0 to 3 cover each kind of padding. 57 bytes encode to 76 characters, the usual line
    // length of MIME, so 56 to 58 lie around a possible line break.
    for (std::size_t size : {0, 1, 2, 3, 56, 57, 58, 200}) {
        std::string bytes;
        // The factor 37 spreads the values over the whole byte range; from i = 4 on (159) some lie
        // above 127, where a signed char is negative.
        for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(i * 37 + 11);
        std::string text;
        base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), text);
        EXPECT_EQ(base64Decode(text), bytes) << size;
        std::string joined;
        for (char c : text)
            if (c != '\r' && c != '\n') joined += c;
        EXPECT_EQ(base64Decode(joined), bytes) << size;
    }
    // Decoding ends at the first "=", so the "RA==" after it adds nothing. Without padding, "QUI"
    // still holds two full bytes, but a lone "Q" carries six bits, too few for one.
    EXPECT_EQ(base64Decode("QUJD=RA=="), "ABC");
    EXPECT_EQ(base64Decode("QUI"), "AB");
    EXPECT_EQ(base64Decode("Q"), "");
}

class ProductIconTest : public PageFixture {
  protected:
    // The eight bytes of the PNG signature, followed by plain text: the page serves this as
    // image/png although no real image data follows.
    const std::string png_ = std::string("\x89PNG\r\n\x1a\n", 8) + "an icon of the product";
};

TEST_F(ProductIconTest, TheInstallersIconIsAskedOnceAndKept) {
    backend_.answers["get_product_icon"] = iconAnswer(png_);
    for (int round = 0; round < 2; ++round) {
        const std::string response = get("/installer/get_enabled_product_icon?prod_id=vexon");
        EXPECT_EQ(statusOf(response), 200);
        EXPECT_NE(response.find("\r\nContent-Type: image/png\r\n"), std::string::npos);
        EXPECT_NE(response.find("\r\nCache-Control: private, max-age=3600\r\n"), std::string::npos);
        EXPECT_EQ(rawBodyOf(response), png_);
    }
    // Two rounds but one request: the second was answered from the kept copy.
    ASSERT_EQ(backend_.requests.size(), 1u);
    EXPECT_EQ(backend_.requests[0],
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><request><command "
              "value=\"get_product_icon\" prod_id=\"vexon\" enabled=\"true\" /></request>");
}

TEST_F(ProductIconTest, EveryFailureGivesTheDefaultImageOfItsKind) {
    // The first two cases carry no product id; the other three do, which gives the three requests
    // counted at the end. The unreachable installer is among them, since an attempt is recorded
    // too.
    struct Case {
        const char* path;
        const char* answer;  // null: the installer cannot be reached
        bool enabled;
    } cases[] = {
        {"/get_enabled_product_icon", nullptr, true},
        {"/installer/get_enabled_product_icon?prod_id=", nullptr, true},
        {"/installer/get_disabled_product_icon?prod_id=vexon", nullptr, false},
        {"/installer/get_disabled_product_icon?prod_id=vexon", "error", false},
        {"/installer/get_enabled_product_icon?prod_id=vexon", "notpng", true},
    };
    for (const Case& c : cases) {
        // Clears the answer of the case before, so that a null answer really leaves the command
        // unanswered.
        backend_.answers.erase("get_product_icon");
        if (c.answer && std::string(c.answer) == "error")
            backend_.answers["get_product_icon"] = answerText(
                "error", "", " error_message=\"A URL for a product icon is not defined.\"");
        if (c.answer && std::string(c.answer) == "notpng")
            backend_.answers["get_product_icon"] = iconAnswer("<html>not an image</html>");
        const std::string& fallback = c.enabled ? asset_images_icon_default_product_png()
                                                : asset_images_icon_default_product_disabled_png();
        const std::string response = get(c.path);
        EXPECT_EQ(statusOf(response), 200) << c.path;
        // Compared inside EXPECT_TRUE, so that a failure does not print two binary images.
        EXPECT_TRUE(rawBodyOf(response) == fallback) << c.path;
    }
    // Without a product id the installer is not asked.
    EXPECT_EQ(backend_.requests.size(), 3u);
}

TEST_F(ProductIconTest, IconsNeedALogin) {
    // An icon is ready to be served, so its absence below is due to the missing login alone.
    backend_.answers["get_product_icon"] = iconAnswer(png_);
    const std::string response =
        requestAs("stranger=1", "GET", "/installer/get_enabled_product_icon?prod_id=vexon");
    EXPECT_EQ(response.find("image/png"), std::string::npos);
    EXPECT_TRUE(backend_.requests.empty());
}

}  // namespace

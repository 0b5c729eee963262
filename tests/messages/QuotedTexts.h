#pragma once

// The texts that the description of a language quotes, and the pieces its
// texts must hold: checked against the catalogue of the language (English
// under the language's own texts). A failure names the language, the key
// and the quote.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/MessageLanguages.h"

namespace translation {

enum class Match { WHOLE, PART };

/// A text that the description of a language quotes: the whole text of key
/// or a part of it; with a null key, a term that some text of the language
/// uses. `held` is what the catalogue holds instead where the quote has an
/// obvious fault (a word glued to a value, an entity in a plain text, a
/// translated file or command name), `why` says what the fault is; the
/// quoted form must then be gone. `held` is null when the quote is the text.
// Short names for the match of a row, for the tables of the language tests.
constexpr Match WHOLE = Match::WHOLE;
constexpr Match PART = Match::PART;

struct QuotedText {
    const char* key;
    Match match;
    const char* quoted;
    const char* held = nullptr;
    const char* why = nullptr;
};

inline std::ostream& operator<<(std::ostream& out, const QuotedText& q) {
    out << (q.key ? q.key : "<any text>") << " quoting \"" << q.quoted << "\"";
    if (q.why) out << " (" << q.why << ")";
    return out;
}

inline void expectQuotedTexts(const std::string& code, const std::vector<QuotedText>& rows) {
    const MessageMap texts = expectedTexts(messageLanguage(code));
    for (const QuotedText& row : rows) {
        const std::string wanted = row.held ? row.held : row.quoted;
        if (!row.key) {
            bool used = false;
            for (const auto& entry : texts)
                used = used || entry.second.find(wanted) != std::string::npos;
            EXPECT_TRUE(used) << code << " " << row;
            continue;
        }
        const auto found = texts.find(row.key);
        if (found == texts.end()) {
            ADD_FAILURE() << code << " has no text " << row;
            continue;
        }
        const std::string& text = found->second;
        if (row.match == Match::WHOLE) {
            EXPECT_EQ(wanted, text) << code << " " << row;
            if (row.held) {
                EXPECT_NE(row.quoted, text) << code << " " << row << ": the fault is back";
            }
        } else {
            EXPECT_NE(std::string::npos, text.find(wanted))
                << code << " " << row << "\ntext: " << text;
            if (row.held) {
                EXPECT_EQ(std::string::npos, text.find(row.quoted))
                    << code << " " << row << ": the fault is back";
            }
        }
    }
}

/// The texts that a language may keep as in English: the program's name, the
/// empty sentence of the error report and the sentence ends that a page puts
/// after other texts.
inline std::vector<QuotedText> textsSameInEveryLanguage() {
    return {
        {"Deckwright", Match::WHOLE, "Vexon Installer"},
        {"web_caption", Match::WHOLE, "Vexon Installer"},
        {"web_intro2", Match::WHOLE, "Vexon Installer"},
        {"error_rep_none", Match::WHOLE, ""},
        {"web_selfupgrade_autorefresh3", Match::WHOLE, "."},
        {"web_warn_server_end", Match::WHOLE, "."},
    };
}

/// A piece that the text of a key must hold (a quoted word, prefix or form).
struct Fragment {
    const char* key;
    const char* piece;
};

inline void expectFragments(const std::string& code, const std::vector<Fragment>& rows) {
    std::vector<QuotedText> quoted;
    for (const Fragment& row : rows) quoted.push_back({row.key, Match::PART, row.piece});
    expectQuotedTexts(code, quoted);
}

/// A term of the language's glossary that the text of key uses, in its
/// plain or its capitalised form.
struct GlossaryTerm {
    const char* key;
    const char* term;
    const char* capitalised;
};

inline void expectGlossaryTerms(const std::string& code, const std::vector<GlossaryTerm>& terms) {
    const MessageMap texts = ownTexts(code);
    for (const GlossaryTerm& t : terms) {
        const std::string& text = texts.at(t.key);
        EXPECT_TRUE(text.find(t.term) != std::string::npos ||
                    text.find(t.capitalised) != std::string::npos)
            << code << " " << t.key << " lacks " << t.term;
    }
}

}  // namespace translation

#pragma once

#include <cstdint>
#include <streambuf>
#include <string>

/// The console's output on its way to the screen, broken into lines that fit
/// the terminal: a line that would run past the last column is broken before
/// the word that does not fit (the blanks at the break are dropped), and
/// between two characters of East Asian scripts, which take two columns
/// each and need no blank to be broken. Widths are counted in columns of
/// UTF-8 characters, not bytes; a word wider than the whole line is left for
/// the terminal to break. Width 0 writes the text as it comes.
///
/// While a page is collected, the broken lines are kept instead of written,
/// so the caller can decide how to show them (a pager for a tall page).
class WrappingStreamBuf : public std::streambuf {
  public:
    /// target is borrowed and must outlive the buffer.
    explicit WrappingStreamBuf(std::streambuf* target, int width = 0)
        : target_(target), width_(width) {}

    int width() const { return width_; }
    void setWidth(int width) { width_ = width; }
    /// The cursor went to the start of a line by other means (the screen
    /// was cleared): the next word starts a fresh line.
    void restartLine();

    /// Keeps the output from now on instead of writing it.
    void startCollecting();
    bool collecting() const { return collecting_; }
    /// The output kept since startCollecting, with its pending word; output
    /// goes to the target again.
    std::string takeCollected();
    /// The lines kept so far, without the word still pending.
    const std::string& collected() const { return collected_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    /// One complete character (or a single byte that starts none).
    void put(const std::string& character);
    /// Writes the pending blanks and word, first breaking the line when the
    /// word does not fit and a break is allowed before it.
    void placeWord();
    /// Writes the pending blanks when they fit on the line, drops them
    /// otherwise.
    void placeBlanks();
    void emit(const std::string& text);

    std::streambuf* target_;
    int width_;
    std::int64_t column_ = 0;
    std::string partial_;  ///< the bytes of a character not yet complete
    std::size_t partialLength_ = 0;
    std::string blanks_;
    std::string word_;
    std::int64_t wordWidth_ = 0;
    bool wideWord_ = false;    ///< the pending word is one wide character
    bool afterWide_ = false;   ///< the last character placed was wide
    bool afterBlank_ = false;  ///< blanks were written after the last word
    bool collecting_ = false;
    std::string collected_;
};

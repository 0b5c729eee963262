#pragma once

#include <tinyxml.h>

/// Keeps the white space of XML texts while it lives: the line breaks and
/// indentation of a log, an examination report or the console are the
/// installer's, which TinyXML would fold into single blanks by default. The
/// page server reads answers on one thread.
class KeepWhiteSpace {
  public:
    KeepWhiteSpace() : condensed_(TiXmlBase::IsWhiteSpaceCondensed()) {
        TiXmlBase::SetCondenseWhiteSpace(false);
    }
    ~KeepWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(condensed_); }
    KeepWhiteSpace(const KeepWhiteSpace&) = delete;
    KeepWhiteSpace& operator=(const KeepWhiteSpace&) = delete;

  private:
    const bool condensed_;
};

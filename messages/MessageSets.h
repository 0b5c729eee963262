#pragma once

#include <map>
#include <string>

/// The fill functions of the message catalogue: one per message set and
/// language. Each assigns its key/text pairs into the map (replacing the
/// English text of a key already present). Texts are UTF-8; "%s" and the
/// numbered "%1%".."%3%" are filled by the callers with Boost.Format.
typedef std::map<std::string, std::string> MessageMap;

#define DECKWRIGHT_MESSAGE_SETS(code)               \
    void fill_error_messages_##code(MessageMap&);   \
    void fill_console_messages_##code(MessageMap&); \
    void fill_web_messages_##code(MessageMap&);

DECKWRIGHT_MESSAGE_SETS(en_US)
DECKWRIGHT_MESSAGE_SETS(ar)
DECKWRIGHT_MESSAGE_SETS(ca_ES)
DECKWRIGHT_MESSAGE_SETS(cs_CZ)
DECKWRIGHT_MESSAGE_SETS(da_DK)
DECKWRIGHT_MESSAGE_SETS(de_DE)
DECKWRIGHT_MESSAGE_SETS(el_GR)
DECKWRIGHT_MESSAGE_SETS(es_ES)
DECKWRIGHT_MESSAGE_SETS(fi_FI)
DECKWRIGHT_MESSAGE_SETS(fr_FR)
DECKWRIGHT_MESSAGE_SETS(he_IL)
DECKWRIGHT_MESSAGE_SETS(hu_HU)
DECKWRIGHT_MESSAGE_SETS(id_ID)
DECKWRIGHT_MESSAGE_SETS(it_IT)
DECKWRIGHT_MESSAGE_SETS(ja_JP)
DECKWRIGHT_MESSAGE_SETS(ko_KR)
DECKWRIGHT_MESSAGE_SETS(ms_MY)
DECKWRIGHT_MESSAGE_SETS(nb_NO)
DECKWRIGHT_MESSAGE_SETS(nl_NL)
DECKWRIGHT_MESSAGE_SETS(pl_PL)
DECKWRIGHT_MESSAGE_SETS(pt_BR)
DECKWRIGHT_MESSAGE_SETS(pt_PT)
DECKWRIGHT_MESSAGE_SETS(ro_RO)
DECKWRIGHT_MESSAGE_SETS(ru_RU)
DECKWRIGHT_MESSAGE_SETS(sv_SE)
DECKWRIGHT_MESSAGE_SETS(th_TH)
DECKWRIGHT_MESSAGE_SETS(tl_PH)
DECKWRIGHT_MESSAGE_SETS(tr_TR)
DECKWRIGHT_MESSAGE_SETS(uk_UA)
DECKWRIGHT_MESSAGE_SETS(vi_VN)
DECKWRIGHT_MESSAGE_SETS(zh_CN)
DECKWRIGHT_MESSAGE_SETS(zh_TW)

#undef DECKWRIGHT_MESSAGE_SETS

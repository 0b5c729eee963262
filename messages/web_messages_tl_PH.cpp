#include "messages/MessageSets.h"

// Tagalog web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_tl_PH(MessageMap& /*messages*/) {}

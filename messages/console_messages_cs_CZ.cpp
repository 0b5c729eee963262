#include "messages/MessageSets.h"

// Czech console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_cs_CZ(MessageMap& /*messages*/) {}

#include "messages/MessageSets.h"

// Czech web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_cs_CZ(MessageMap& /*messages*/) {}

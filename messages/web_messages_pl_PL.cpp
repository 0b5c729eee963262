#include "messages/MessageSets.h"

// Polish web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_pl_PL(MessageMap& /*messages*/) {}

#include "messages/MessageSets.h"

// Polish console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_pl_PL(MessageMap& /*messages*/) {}

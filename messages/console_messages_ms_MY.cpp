#include "messages/MessageSets.h"

// Malay console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_ms_MY(MessageMap& /*messages*/) {}

#include "messages/MessageSets.h"

// Malay web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_ms_MY(MessageMap& /*messages*/) {}

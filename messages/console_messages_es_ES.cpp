#include "messages/MessageSets.h"

// Spanish console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_es_ES(MessageMap& /*messages*/) {}

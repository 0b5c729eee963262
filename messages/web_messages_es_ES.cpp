#include "messages/MessageSets.h"

// Spanish web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_es_ES(MessageMap& /*messages*/) {}

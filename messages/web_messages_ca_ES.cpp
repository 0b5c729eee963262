#include "messages/MessageSets.h"

// Catalan web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_ca_ES(MessageMap& /*messages*/) {}

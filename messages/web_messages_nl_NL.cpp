#include "messages/MessageSets.h"

// Dutch web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_nl_NL(MessageMap& /*messages*/) {}

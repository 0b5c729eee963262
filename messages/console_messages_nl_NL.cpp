#include "messages/MessageSets.h"

// Dutch console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_nl_NL(MessageMap& /*messages*/) {}

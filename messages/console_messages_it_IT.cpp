#include "messages/MessageSets.h"

// Italian console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_it_IT(MessageMap& /*messages*/) {}

#include "messages/MessageSets.h"

// Tagalog console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_tl_PH(MessageMap& /*messages*/) {}

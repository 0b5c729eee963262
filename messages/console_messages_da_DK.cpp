#include "messages/MessageSets.h"

// Danish console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_da_DK(MessageMap& /*messages*/) {}

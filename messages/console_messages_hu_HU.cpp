#include "messages/MessageSets.h"

// Hungarian console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_hu_HU(MessageMap& /*messages*/) {}

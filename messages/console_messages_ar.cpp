#include "messages/MessageSets.h"

// Arabic console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_ar(MessageMap& /*messages*/) {}

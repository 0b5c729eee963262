#include "messages/MessageSets.h"

// Ukrainian console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_uk_UA(MessageMap& /*messages*/) {}

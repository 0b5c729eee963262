#include "messages/MessageSets.h"

// French console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_fr_FR(MessageMap& /*messages*/) {}

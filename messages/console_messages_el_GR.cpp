#include "messages/MessageSets.h"

// Greek console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_el_GR(MessageMap& /*messages*/) {}

#include "messages/MessageSets.h"

// German console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_de_DE(MessageMap& /*messages*/) {}

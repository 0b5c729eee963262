#include "messages/MessageSets.h"

// German web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_de_DE(MessageMap& /*messages*/) {}

#include "messages/MessageSets.h"

// Hebrew console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_he_IL(MessageMap& /*messages*/) {}

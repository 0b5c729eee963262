#include "messages/MessageSets.h"

// Danish web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_da_DK(MessageMap& /*messages*/) {}

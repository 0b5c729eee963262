#include "messages/MessageSets.h"

// Romanian web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_ro_RO(MessageMap& /*messages*/) {}

#include "messages/MessageSets.h"

// Brazilian Portuguese web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_pt_BR(MessageMap& /*messages*/) {}

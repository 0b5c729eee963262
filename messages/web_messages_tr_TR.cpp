#include "messages/MessageSets.h"

// Turkish web messages. Not translated yet: every key keeps its English text.
void fill_web_messages_tr_TR(MessageMap& /*messages*/) {}

#include "messages/MessageSets.h"

// Turkish console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_tr_TR(MessageMap& /*messages*/) {}

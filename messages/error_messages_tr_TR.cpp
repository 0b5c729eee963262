#include "messages/MessageSets.h"

// Turkish error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_tr_TR(MessageMap& /*messages*/) {}

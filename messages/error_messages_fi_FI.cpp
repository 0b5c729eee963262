#include "messages/MessageSets.h"

// Finnish error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_fi_FI(MessageMap& /*messages*/) {}

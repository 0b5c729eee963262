#include "messages/MessageSets.h"

// Finnish console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_fi_FI(MessageMap& /*messages*/) {}

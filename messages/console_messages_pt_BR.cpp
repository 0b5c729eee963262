#include "messages/MessageSets.h"

// Brazilian Portuguese console messages. Not translated yet: every key keeps its English text.
void fill_console_messages_pt_BR(MessageMap& /*messages*/) {}
